"""The stand-in's own signer and parsers, pinned by fixed vectors, so that it
and the client cannot agree on the same mistake."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

import publisher_standin as ps  # noqa: E402

KEY = "0123456789abcdef0123"
SECRET = "fedcba9876543210fedc"
OAUTH = {
    "oauth_consumer_key": KEY,
    "oauth_nonce": "6F9619FF-8B86-D011-B42D-00C04FC964FF",
    "oauth_signature_method": "HMAC-SHA1",
    "oauth_timestamp": "1700000000",
    "oauth_version": "1.0",
}


class SignerTest(unittest.TestCase):
    def test_request_token_vector(self):
        fields = dict(OAUTH, realm="https://127.0.0.1:8443/", oauth_signature="ignored")
        text = ps.base_string("POST", "https://127.0.0.1:8443/oauth/request_token", fields, [])
        self.assertEqual(
            "POST&https%3A%2F%2F127.0.0.1%3A8443%2Foauth%2Frequest_token&oauth_consumer_key%3D0123456789abcdef0123"
            "%26oauth_nonce%3D6F9619FF-8B86-D011-B42D-00C04FC964FF%26oauth_signature_method%3DHMAC-SHA1"
            "%26oauth_timestamp%3D1700000000%26oauth_version%3D1.0", text)
        self.assertEqual("SxFfIiaUKrxKBGh2+NuvBLa2r3g=", ps.sign(text, SECRET, ""))

    def test_whole_pair_sort_puts_a_longer_name_first(self):
        fields = dict(OAUTH, oauth_token="tk")
        text = ps.base_string("POST", "https://127.0.0.1:8443/x", fields, [("a", "1"), ("a-b", "2")])
        self.assertTrue(text.startswith("POST&https%3A%2F%2F127.0.0.1%3A8443%2Fx&a-b%3D2%26a%3D1%26oauth_consumer"), text)
        self.assertEqual("822rlessvzRkQvg64YtZAyU3tcQ=", ps.sign(text, SECRET, "ts"))

    def test_encoding_and_decoding_round_trip(self):
        cases = [("a&b=c", "a%26b%3Dc"), ("+ %", "%2B%20%25"), ("~-._", "~-._"), ("中", "%E4%B8%AD"),
                 ("!*'();:@$,/?#[]", "%21%2A%27%28%29%3B%3A%40%24%2C%2F%3F%23%5B%5D")]
        for plain, encoded in cases:
            with self.subTest(plain=plain):
                self.assertEqual(encoded, ps.encode(plain))
                self.assertEqual([("n", plain)], ps.split_pairs("n=" + encoded))

    def test_authorization_fields_are_decoded(self):
        header = ('OAuth realm="", oauth_consumer_key="k", oauth_token="t%2B1", '
                  'oauth_signature="ab%2Bc%3D", oauth_signature_v2="x%3D"')
        self.assertEqual({"realm": "", "oauth_consumer_key": "k", "oauth_token": "t+1", "oauth_signature": "ab+c=",
                          "oauth_signature_v2": "x="}, ps.parse_authorization(header))
        self.assertIsNone(ps.parse_authorization("Basic abc"))
        self.assertIsNone(ps.parse_authorization(None))

    def test_tracking_digest_is_salt_key_and_data(self):
        import hashlib
        salt = "0" * 32
        self.assertEqual(hashlib.md5((salt + "dataSdkAction|ios").encode()).hexdigest(),
                         ps.tracking_digest(salt, "SdkAction|ios"))


if __name__ == "__main__":
    unittest.main()
