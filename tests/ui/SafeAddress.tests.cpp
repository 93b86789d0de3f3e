#include "ui/SafeAddress.h"

#include <doctest/doctest.h>

#include <string>

using namespace tessarolyne;

TEST_CASE("An address may be opened that is whole and says where it leads") {
    for (const char* address :
        {"http://a", "http://host.example:8080/a?b=c#d", "http://127.0.0.1:65535", "http://1.2.3.4.example",
            "http://0.255.10.9/", "http://0x7g", "http://[2001:db8::1]/x", "http://[::1]:80",
            "http://host./a%20b", "http://x-y_z.example/~me/(1),;=+$!*'&", "http://host?@",
            "http://host/user@elsewhere:80", "https://host/", "mailto:a%40b.example?Subject=A%20propos"}) {
        CAPTURE(address);
        CHECK(IsSafeAddress(address));
    }
    for (const std::string address :
        {"", "http", "http:/a", "http://", "http:///path", "http://:80/", "http://?q", "http://a:0",
            "http://a:65536", "http://a:", "http://a:8a", "http://a:80:80", "http://.", "http://.a",
            "http://a..b", "http://user@host", "http://user:pass@host/", "http://good.example\\@evil.example",
            "http://host\\path", "http://ho st/", "http://host/a b", "http://host/a\tb", "http://host/\x7F",
            "http://h\xC3\xB4te/", "http://host/\xE2\x80\xAE", "http://host%2Fevil", "http://host/%",
            "http://host/%2", "http://host/%2G", "http://host/#a#b", "http://host/<script>", "http://host/\"",
            "http://[]", "http://[::1", "http://[x]/", "http://[::1]x", "http://2130706433/", "http://127.1",
            "http://0177.0.0.1", "http://0x7f.0.0.1", "http://127.0.0.0x1", "http://256.0.0.1",
            "http://127.0.0.1.", "http://a.0x", "http://1.2.3.4.5", "HTTP://host", " http://host",
            "javascript:alert(1)", "file:///etc/passwd", "https://", "mailto:", "mailto:a b"}) {
        CAPTURE(address);
        CHECK_FALSE(IsSafeAddress(address));
    }
    CHECK(IsSafeAddress("http://a/" + std::string(longestAddress - 9, 'x')));
    CHECK_FALSE(IsSafeAddress("http://a/" + std::string(longestAddress - 8, 'x')));
    CHECK_FALSE(IsSafeAddress(std::string("http://a/\0b", 11)));
}
