"""The stand-in's own signer and parsers, pinned by fixed vectors, so that it
and the client cannot agree on the same mistake."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

import publisher_standin as ps  # noqa: E402
import json  # noqa: E402
import urllib.parse  # noqa: E402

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


# A client signer of the test's own, written apart from the stand-in's.
def client_encode(text):
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        out.append(ch if ch.isascii() and (ch.isalnum() or ch in "-._~") else "%%%02X" % byte)
    return "".join(out)


def client_header(method, url, consumer, token, realm, covered, v2_params=None, ts="1700000000", nonce="N-1"):
    import base64 as b64
    import hashlib as hl
    import hmac as hm
    pairs = {"oauth_consumer_key": consumer[0], "oauth_signature_method": "HMAC-SHA1", "oauth_timestamp": ts,
             "oauth_nonce": nonce, "oauth_version": "1.0"}
    if token[0]:
        pairs["oauth_token"] = token[0]

    def signature(params):
        texts = sorted([client_encode(k) + "=" + client_encode(v) for k, v in pairs.items()] +
                       [client_encode(k) + "=" + client_encode(v) for k, v in params])
        text = method + "&" + client_encode(url.split("?")[0]) + "&" + client_encode("&".join(texts))
        key = client_encode(consumer[1]) + "&" + client_encode(token[1])
        return b64.b64encode(hm.new(key.encode(), text.encode(), hl.sha1).digest()).decode()

    header = 'OAuth realm="%s", oauth_consumer_key="%s", ' % (client_encode(realm), consumer[0])
    if token[0]:
        header += 'oauth_token="%s", ' % client_encode(token[0])
    header += ('oauth_signature_method="HMAC-SHA1", oauth_signature="%s", oauth_timestamp="%s", oauth_nonce="%s", '
               'oauth_version="1.0"' % (client_encode(signature(covered)), ts, nonce))
    if v2_params is not None:
        header += ', oauth_signature_v2="%s"' % client_encode(signature(v2_params))
    return header


def form(params):
    return "&".join(client_encode(k) + "=" + client_encode(v) for k, v in params)


def pairs_of(text):
    return dict(p.split("=", 1) for p in text.split("&") if "=" in p)


class ServiceTest(unittest.TestCase):
    """The services over loopback, TLS with a test authority made here."""

    @classmethod
    def setUpClass(cls):
        import ssl
        import subprocess
        import tempfile
        cls.dir = tempfile.TemporaryDirectory()
        d = cls.dir.name
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "check": True}
        ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2"]
        subprocess.run(["openssl", "req", "-x509"] + ec + ["-keyout", d + "/ca.key", "-out", d + "/ca.pem",
                                                           "-subj", "/CN=Test CA"], **quiet)
        subprocess.run(["openssl", "req"] + ec + ["-keyout", d + "/s.key", "-out", d + "/s.csr",
                                                  "-subj", "/CN=127.0.0.1"], **quiet)
        with open(d + "/ext", "w") as f:
            f.write("subjectAltName=IP:127.0.0.1\n")
        subprocess.run(["openssl", "x509", "-req", "-in", d + "/s.csr", "-CA", d + "/ca.pem", "-CAkey",
                        d + "/ca.key", "-CAcreateserial", "-out", d + "/s.pem", "-days", "2", "-extfile",
                        d + "/ext"], **quiet)
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(d + "/s.pem", d + "/s.key")
        cls.client_tls = ssl.create_default_context(cafile=d + "/ca.pem")
        cls.state = ps.State({KEY: SECRET}, "5" * 32)
        cls.listeners = ps.start_listeners(cls.state, tls)

    @classmethod
    def tearDownClass(cls):
        for listener in cls.listeners.values():
            listener.shutdown()
            listener.server_close()
        cls.dir.cleanup()

    def setUp(self):
        self.call("control", "POST", "/reset")
        self.call("control", "POST", "/users", json.dumps({"name": "hero1", "password": "pw&=1", "phone": "13900000000"}))

    def base(self, service):
        scheme = "https" if service in ("account", "secure", "payment") else "http"
        return "%s://127.0.0.1:%d" % (scheme, self.state.ports[service])

    def call(self, service, method, path, body="", headers=None):
        import http.client
        port = self.state.ports[service]
        if service in ("account", "secure", "payment"):
            conn = http.client.HTTPSConnection("127.0.0.1", port, context=self.client_tls, timeout=10)
        else:
            conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
        conn.request(method, path, body=body.encode("utf-8") if body else None, headers=headers or {})
        response = conn.getresponse()
        result = response.status, response.read().decode("utf-8"), response.getheader("Location")
        conn.close()
        return result

    def signed(self, service, method, path, token, realm, params=(), covered=True, query="", v2=False):
        url = self.base(service) + path
        header = client_header(method, url, (KEY, SECRET), token, realm, list(params) if covered else [],
                               list(params) if v2 else None)
        headers = {"Authorization": header, "User-Agent": "Talvik/1.0.0"}
        if method == "GET":
            return self.call(service, method, path + ("?" + form(params) if params else ""), headers=headers)
        headers["Content-Type"] = "application/x-www-form-urlencoded"
        return self.call(service, method, path, form(params), headers)

    def record(self):
        return json.loads(self.call("control", "GET", "/requests")[1])["requests"]

    def login_to_access(self):
        secure = self.base("secure") + "/"
        status, text, _ = self.signed("secure", "POST", "/oauth/request_token", ("", ""), secure)
        self.assertEqual(200, status, text)
        rt = pairs_of(text)
        params = [("device_identifier", "D"), ("oauth_token", rt["oauth_token"]), ("udid", "D"), ("nudid", "D"),
                  ("login_type", "0"), ("login_name", "hero1"), ("login_password", "pw&=1")]
        status, text, _ = self.signed("secure", "POST", "/oauth/authenticate",
                                      (rt["oauth_token"], rt["oauth_token_secret"]), secure, params)
        self.assertEqual(200, status, text)
        if "oauth_token" not in pairs_of(text):
            return status, text
        authorized = pairs_of(text)["oauth_token"]
        status, text, _ = self.signed("secure", "POST", "/oauth/access_token", (authorized, rt["oauth_token_secret"]),
                                      secure)
        return status, text

    def test_password_login_reaches_the_session_with_every_signature_accepted(self):
        status, text = self.login_to_access()
        self.assertEqual(200, status, text)
        access = pairs_of(text)
        token = (access["oauth_token"], access["oauth_token_secret"])
        account = self.base("account") + "/"
        status, text, _ = self.signed("account", "GET", "/account/verify_credentials", token, account)
        self.assertEqual(200, status, text)
        result = json.loads(text)["result"]
        self.assertEqual(3001, result["game"]["id"])
        self.assertEqual("hero1", result["player"]["nickname"])
        status, text, _ = self.signed("account", "POST", "/account/openid_sessionid", token, account)
        self.assertEqual("open-%d" % result["player"]["id"], json.loads(text)["result"]["openid"])
        seen = self.record()
        self.assertEqual(["/oauth/request_token", "/oauth/authenticate", "/oauth/access_token",
                          "/account/verify_credentials", "/account/openid_sessionid"], [r["path"] for r in seen])
        self.assertEqual(["ok"] * 5, [r["signature"] for r in seen])
        self.assertEqual("pw&=1", dict(seen[1]["params"])["login_password"])
        self.assertEqual(self.base("secure") + "/", seen[0]["authorization"]["realm"])
        self.assertNotIn("oauth_token", seen[0]["authorization"])
        self.assertEqual("Talvik/1.0.0", seen[0]["user_agent"])

    def test_switches_change_the_login_replies(self):
        self.call("control", "POST", "/switch", json.dumps({"drop_access_secret": True}))
        status, text = self.login_to_access()
        self.assertIn("oauth_token=", text)
        self.assertNotIn("oauth_token_secret", text)
        self.call("control", "POST", "/switch", json.dumps({"refuse_password": True}))
        status, text = self.login_to_access()
        self.assertEqual((200, "/oauth/authenticate"), (status, self.record()[-1]["path"]))
        self.assertNotIn("oauth_token", text)

        self.call("control", "POST", "/reset")
        self.call("control", "POST", "/users", json.dumps({"name": "hero1", "password": "pw&=1"}))
        access = pairs_of(self.login_to_access()[1])
        self.call("control", "POST", "/switch", json.dumps({"expire_token": access["oauth_token"]}))
        status, text, _ = self.signed("account", "GET", "/account/verify_credentials",
                                      (access["oauth_token"], access["oauth_token_secret"]), self.base("account") + "/")
        self.assertEqual((401, "Invalid signature"), (status, text))
        self.assertEqual("ok", self.record()[-1]["signature"], "expired, not badly signed")

    def test_signatures_are_refused_by_the_covered_rule_key_and_token(self):
        account = self.base("account") + "/"
        register = [("type", "0"), ("channel_id", "c&1"), ("device_identifier", "D"), ("nickname", "n"),
                    ("password", "p")]
        cases = [
            # (what, path, params, covered, expect)
            ("a call signed before its parameters", "/account/register", register, False, 200),
            ("the same call covering them", "/account/register", register, True, 401),
            ("a covered call without them", "/version/checkupdate", [("game_uri", "g")], False, 401),
        ]
        for what, path, params, covered, expect in cases:
            with self.subTest(what):
                self.call("control", "POST", "/reset")
                method = "GET" if path == "/version/checkupdate" else "POST"
                status, text, _ = self.signed("account", method, path, ("", ""), "" if method == "GET" else account,
                                              params, covered)
                self.assertEqual(expect, status, text)
                self.assertEqual("ok" if expect == 200 else "bad", self.record()[-1]["signature"])
        status, text, _ = self.call("account", "POST", "/account/register", form(register),
                                    {"Authorization": client_header("POST", account + "account/register",
                                                                    (KEY, "0" * 20), ("", ""), account, [])})
        self.assertEqual((401, "Invalid signature"), (status, text), "another app secret")
        status, _, _ = self.signed("account", "POST", "/ios/device_info", ("nosuchtoken", "x"), account)
        self.assertEqual(401, status, "a token it never issued")
        status, _, _ = self.call("account", "POST", "/ios/device_info", "")
        self.assertEqual(401, status, "no header at all")

    def test_the_second_signature_covers_every_parameter(self):
        account = self.base("account") + "/"
        params = [("game_uri", "g"), ("channel_id", "1")]
        status, text, _ = self.signed("account", "GET", "/version/checkupdate", ("", ""), "", params, True, v2=True)
        self.assertEqual(200, status, text)
        self.assertEqual(("ok", "ok"), (self.record()[-1]["signature"], self.record()[-1]["signature_v2"]))
        header = client_header("POST", account + "account/register", (KEY, SECRET), ("", ""), account, [], [])
        status, _, _ = self.call("account", "POST", "/account/register", form([("type", "0")]),
                                 {"Authorization": header})
        self.assertEqual(401, status)
        self.assertEqual(("ok", "bad"), (self.record()[-1]["signature"], self.record()[-1]["signature_v2"]))

    def test_plain_account_calls_codes_and_recovery(self):
        status, text, _ = self.call("account", "GET", "/accounts/getCode?phone=13900000000&type=getPassword")
        self.assertEqual(200, status, text)
        state = json.loads(self.call("control", "GET", "/state")[1])
        code = state["codes"]["13900000000"]
        self.assertEqual(6, len(code))
        self.assertEqual(400, self.call("account", "GET", "/accounts/getCode?phone=1&type=other")[0])
        wrong = form([("type", "mobile"), ("password", "new"), ("code", "x"), ("mobile", "13900000000")])
        status, text, _ = self.call("account", "POST", "/accounts/getPassword", wrong)
        self.assertEqual(400, status)
        self.assertIn("err_detail", json.loads(text))
        right = form([("type", "mobile"), ("password", "new"), ("code", code), ("mobile", "13900000000")])
        self.assertEqual(200, self.call("account", "POST", "/accounts/getPassword", right)[0])
        status, text, _ = self.call("account", "GET", "/account/getProtectInfo?name=hero1")
        self.assertEqual("13900000000", json.loads(text)["result"]["mobile"])
        self.assertEqual(404, self.call("account", "GET", "/account/getProtectInfo?name=nobody")[0])

    def access(self):
        access = pairs_of(self.login_to_access()[1])
        return access["oauth_token"], access["oauth_token_secret"]

    def code(self, phone, kind):
        status, text, _ = self.call("account", "GET", "/accounts/getCode?phone=%s&type=%s" % (phone, kind))
        self.assertEqual(200, status, text)
        return json.loads(self.call("control", "GET", "/state")[1])["codes_by_kind"][phone][kind][-1]

    def register_phone(self, phone, code):
        params = [("type", "3"), ("channel_id", "1"), ("device_identifier", "D"), ("mobile", phone),
                  ("password", "pass01"), ("verify_code", code), ("verify_type", "register")]
        status, text, _ = self.signed("account", "POST", "/account/register", ("", ""), self.base("account") + "/",
                                      params, covered=False)
        self.assertEqual(200, status, text)
        return json.loads(text)

    def test_codes_are_kept_per_phone_and_kind_and_each_is_taken_once(self):
        first = self.code("13800000001", "register")
        second = self.code("13800000001", "register")
        other_kind = self.code("13800000002", "getPassword")
        self.assertEqual("验证码错误", self.register_phone("13800000002", other_kind)["err_detail"])
        self.assertEqual("验证码错误", self.register_phone("13800000001", "")["err_detail"])
        done = self.register_phone("13800000001", first)["result"]
        self.assertTrue(done["token_key"] and done["token_secret"])
        state = json.loads(self.call("control", "GET", "/state")[1])
        self.assertIn({"name": "13800000001", "phone": "13800000001", "password": "pass01"},
                      [{k: u[k] for k in ("name", "phone", "password")} for u in state["users"]])
        self.assertEqual([second], state["codes_by_kind"]["13800000001"]["register"], "the used code is gone")
        self.assertEqual("手机号已被注册", self.register_phone("13800000001", second)["err_detail"])
        status, text, _ = self.signed("account", "GET", "/account/verify_credentials",
                                      (done["token_key"], done["token_secret"]), self.base("account") + "/")
        self.assertEqual("13800000001", json.loads(text)["result"]["player"]["phone"])
        for kind in ("register", "bindPhone"):
            status, text, _ = self.call("account", "GET", "/accounts/getCode?phone=13900000000&type=" + kind)
            self.assertEqual(400, status, kind + ": the phone is hero1's")
            self.assertIn("err_detail", json.loads(text))

    def test_resets_find_the_user_by_name_or_bound_phone(self):
        self.call("control", "POST", "/users", json.dumps({"name": "hero2", "password": "old001",
                                                           "question": "Q", "answer": "A"}))
        for name, mobile, question in (("hero1", "13900000000", ""), ("13900000000", "13900000000", ""),
                                       ("hero2", "", "Q")):
            status, text, _ = self.call("account", "GET", "/account/getProtectInfo?name=" + name)
            self.assertEqual({"mobile": mobile, "security_question": question}, json.loads(text)["result"], name)
        mb = [("type", "mb"), ("name", "hero2"), ("password", "new001"), ("security_question", "Q"),
              ("security_answer", "A")]
        self.assertEqual(400, self.call("account", "POST", "/accounts/getPassword", form(mb))[0], "no step 4")
        status, text, _ = self.call("account", "POST", "/accounts/getPassword", form(mb + [("step", "4")]))
        self.assertEqual({"result": {"success": 1}}, json.loads(text))
        code = self.code("13900000000", "getPassword")
        by_phone = form([("type", "mobile"), ("password", "new002"), ("code", code), ("mobile", "13900000000")])
        status, text, _ = self.call("account", "POST", "/accounts/getPassword", by_phone)
        self.assertEqual({"result": {"success": 1}}, json.loads(text))
        self.assertEqual(400, self.call("account", "POST", "/accounts/getPassword", by_phone)[0], "the code is used")
        users = {u["name"]: u["password"] for u in json.loads(self.call("control", "GET", "/state")[1])["users"]}
        self.assertEqual({"hero1": "new002", "hero2": "new001"}, users)

    def test_the_password_change_checks_the_old_password_and_bindings_change_the_user(self):
        token = self.access()
        account = self.base("account") + "/"

        def post(path, params):
            status, text, _ = self.signed("account", "POST", path, token, account, params, covered=False)
            return status, json.loads(text)

        change = [("type", "2"), ("old_password", "wrong1"), ("new_password", "next01")]
        status, reply = post("/account/update_security", change)
        self.assertEqual((400, "原密码错误"), (status, reply["err_detail"]))
        change[1] = ("old_password", "pw&=1")
        self.assertEqual((200, {"result": "ok"}), post("/account/update_security", change))
        mb = [("security_question", "Q"), ("security_answer", "A"), ("password", "pw&=1"), ("type", "mb")]
        self.assertEqual(400, post("/accounts/accountBind", mb)[0], "the old password no longer binds")
        mb[2] = ("password", "next01")
        self.assertEqual(200, post("/accounts/accountBind", mb)[0])
        code = self.code("13700000000", "bindPhone")
        phone = [("mobile", "13700000000"), ("code", code), ("password", "next01"), ("type", "mobile")]
        self.assertEqual(200, post("/accounts/accountBind", phone)[0])
        self.assertEqual(400, post("/accounts/accountBind", phone)[0], "the code is used")
        user = json.loads(self.call("control", "GET", "/state")[1])["users"][0]
        self.assertEqual(("next01", "13700000000", "Q", "A"),
                         (user["password"], user["phone"], user["question"], user["answer"]))

    def test_refusal_and_no_result_switches_and_the_demo_account(self):
        path = "/accounts/getCode?phone=13800000000&type=register"
        self.call("control", "POST", "/switch", json.dumps(
            {"refuse": {"path": "accounts/getCode", "detail": "太频繁", "once": True}}))
        status, text, _ = self.call("account", "GET", path)
        self.assertEqual((200, {"err_code": 1, "err_detail": "太频繁"}), (status, json.loads(text)))
        self.assertEqual({"result": "ok"}, json.loads(self.call("account", "GET", path)[1]), "once")
        self.call("control", "POST", "/switch", json.dumps(
            {"refuse": {"path": "/accounts/accountBind", "detail": "不行", "status": 400},
                   "no_result": {"path": "/accounts/getCode"}}))
        for _ in range(2):
            status, text, _ = self.call("account", "GET", path)
            self.assertEqual((200, {"err_msg": ""}), (status, json.loads(text)), "kept")
        token = self.access()
        status, text, _ = self.signed("account", "POST", "/accounts/accountBind", token, self.base("account") + "/",
                                      [("type", "mb")], covered=False)
        self.assertEqual((400, "不行"), (status, json.loads(text)["err_detail"]))
        status, text, _ = self.call("control", "POST", "/demo")
        self.assertEqual(ps.DEMO_USER, json.loads(text))
        self.assertEqual(["hero1", ps.DEMO_USER["name"]],
                         [u["name"] for u in json.loads(self.call("control", "GET", "/state")[1])["users"]])
        started = ps.State({}, "", demo=True)
        started.reset()
        self.assertEqual([ps.DEMO_USER["name"]], list(started.users))

    def test_qq_finishing_redirects_to_an_address_that_carries_a_usable_token(self):
        status, _, location = self.signed("account", "GET", "/tencent/social_login_callback", ("", ""),
                                          self.base("secure") + "/", [("openid", "7")], covered=False)
        self.assertEqual(302, status)
        self.assertTrue(location.startswith(ps.QQ_FINISH_SCHEME + "://"), location)
        path = urllib.parse.unquote(urllib.parse.urlsplit(location).path)
        pieces = path.split("|")
        self.assertEqual("/tencent/ok", pieces[0])
        token = json.loads(pieces[-1])
        status, text, _ = self.signed("account", "GET", "/account/verify_credentials",
                                      (token["token_key"], token["token_secret"]), self.base("account") + "/")
        self.assertEqual(200, status, text)

    def test_provider_pages_send_the_browser_to_their_landing_addresses(self):
        status, text, _ = self.signed("account", "POST", "/sns/social_login", ("", ""), self.base("account") + "/",
                                      [("channel_id", "C"), ("device_identifier", "D"), ("type", "4")], covered=False)
        self.assertEqual(200, status, text)
        page = urllib.parse.urlsplit(json.loads(text)["result"]["redirect"])
        self.assertEqual("/tencent/authorize", page.path)
        self.assertNotIn("?", page.query, "the return address is escaped in the query")
        query = dict(urllib.parse.parse_qsl(page.query))
        self.assertEqual(("standin-state", "D", "C", "standin-imei"),
                         (query["state"], query["device_identifier"], query["channel_id"], query["imei"]))
        self.assertTrue(query["redirect_uri"].endswith("/tencent/proxy.htm?game_id=3001"), query["redirect_uri"])
        status, _, location = self.call("secure", "GET", page.path + "?" + page.query)
        self.assertEqual(302, status)
        landing = urllib.parse.urlsplit(location)
        self.assertEqual("/tencent/proxy.htm", landing.path)
        fragment = dict(urllib.parse.parse_qsl(landing.fragment))
        self.assertEqual("7776000", fragment["expires_in"])
        self.assertTrue(fragment["access_token"].startswith("qq-at-"))
        self.assertEqual(200, self.call("secure", "GET", landing.path + "?" + landing.query)[0])
        elsewhere = urllib.parse.quote("https://elsewhere.example/proxy.htm", safe="")
        self.assertEqual(400, self.call("secure", "GET", "/tencent/authorize?redirect_uri=" + elsewhere)[0])

        status, text, _ = self.signed("account", "POST", "/sns/sinaGrantUrl", ("", ""), self.base("account") + "/",
                                      covered=False)
        self.assertEqual(200, status, text)
        page = urllib.parse.urlsplit(json.loads(text)["result"]["redirect"])
        status, _, location = self.call("account", "GET", page.path)
        self.assertEqual(302, status)
        landing = urllib.parse.urlsplit(location)
        self.assertEqual(("/sina_sns_callback", self.state.ports["account"]), (landing.path, landing.port))
        self.assertEqual({"uid", "access_token", "expires_in"}, set(dict(urllib.parse.parse_qsl(landing.fragment))))

    def test_statistics_device_information_and_tracking_digest(self):
        self.assertEqual("success!", json.loads(self.call("statistics", "POST", "/s/ua_e?", "p=x")[1])["result"])
        self.call("control", "POST", "/switch", json.dumps({"device_info": "six"}))
        self.assertEqual(6, len(json.loads(self.call("statistics", "POST", "/s/ua_e?", "p=x")[1])["result"]
                                .split("%2C")))
        data = "SdkAction|ios|1102|k"
        digest = ps.tracking_digest("5" * 32, data)
        self.assertEqual(200, self.call("tracking", "GET", "/track/active?data=%s&encrypt_str=%s"
                                        % (client_encode(data), digest))[0])
        self.assertEqual(401, self.call("tracking", "GET", "/track/active?data=%s&encrypt_str=%s"
                                        % (client_encode(data + "x"), digest))[0])
        self.assertEqual(["ok", "bad"], [r["digest"] for r in self.record()[-2:]])

    def test_control_refuses_an_unknown_switch_and_reset_clears_the_record(self):
        self.call("statistics", "GET", "/stat/report?a=1")
        self.assertEqual(1, len(self.record()))
        self.assertEqual(400, self.call("control", "POST", "/switch", json.dumps({"no_such": 1}))[0])
        self.call("control", "POST", "/reset")
        self.assertEqual([], self.record())

    def test_payment_profile_order_and_payment_page(self):
        status, text = self.login_to_access()
        access = pairs_of(text)
        token = (access["oauth_token"], access["oauth_token_secret"])
        payment = self.base("payment") + "/"
        profile = [("game_id", "3001"), ("channel_id", "c"), ("type", "0")]
        status, text, _ = self.signed("payment", "GET", "/paymentprofile", token, "", profile, covered=False, v2=True)
        self.assertEqual(200, status, text)
        self.assertEqual([6, 23, 41], [e["identifier"] for e in json.loads(text)["result"]])
        self.assertEqual(("ok", "ok"), (self.record()[-1]["signature"], self.record()[-1]["signature_v2"]))
        status, _, _ = self.signed("payment", "GET", "/paymentprofile", token, "", profile, covered=True, v2=True)
        self.assertEqual(401, status, "its main signature covers the OAuth pairs only")

        order = [("price", "6"), ("paymethod", "6"), ("card_no", "1"), ("card_pwd", "2")]
        status, text, _ = self.signed("payment", "POST", "/payments/create", token, payment, order, covered=False,
                                      v2=True)
        self.assertEqual(200, status, text)
        result = json.loads(text)["result"]
        self.assertEqual("TN" + result["id"], result["extra"])
        state = json.loads(self.call("control", "GET", "/state")[1])
        self.assertEqual(("1", "2"), (state["orders"][-1]["card_no"], state["orders"][-1]["card_pwd"]))
        page = urllib.parse.urlsplit(result["payment_url"])
        status, _, location = self.call("payment", "GET", page.path + "?" + page.query)
        self.assertEqual(302, status)
        self.assertIn("alipayweb_url_success", location)

        self.call("control", "POST", "/switch", json.dumps({"order_reply": "no_payment_url"}))
        text = self.signed("payment", "POST", "/payments/create", token, payment, order, covered=False, v2=True)[1]
        self.assertNotIn("payment_url", json.loads(text)["result"])
        self.call("control", "POST", "/switch", json.dumps({"order_reply": "no_result"}))
        text = self.signed("payment", "POST", "/payments/create", token, payment, order, covered=False, v2=True)[1]
        self.assertNotIn("result", json.loads(text))

        self.call("control", "POST", "/switch", json.dumps({"payment_help": {"version": "4", "content": "<p>x</p>"}}))
        status, text, _ = self.call("payment", "GET", "/paymentprofile/help?version=3")
        self.assertEqual({"version": "4", "content": "<p>x</p>"}, json.loads(text))
        self.assertEqual(["3"], json.loads(self.call("control", "GET", "/state")[1])["help_versions"])


class NoticeReceiver:
    """A plain HTTP listener in the game stand-in's place: keeps each notice's form, answers 200 "ok"."""

    def __init__(self):
        import http.server
        import threading
        received = self.received = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                length = int(self.headers.get("Content-Length", "0"))
                received.append((self.path, dict(urllib.parse.parse_qsl(self.rfile.read(length).decode("utf-8")))))
                self.send_response(200)
                self.send_header("Content-Length", "2")
                self.end_headers()
                self.wfile.write(b"ok")

            def log_message(self, fmt, *args):
                pass

        self.server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/standin/PaymentNotice" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class PaymentNoticeTest(unittest.TestCase):
    """The payment notice over services of its own, with ServiceTest's set-up and
    helpers (borrowed, not inherited, so that its cases do not run twice)."""

    setUpClass = classmethod(ServiceTest.setUpClass.__func__)
    tearDownClass = classmethod(ServiceTest.tearDownClass.__func__)
    setUp = ServiceTest.setUp
    base, call, signed = ServiceTest.base, ServiceTest.call, ServiceTest.signed
    login_to_access = ServiceTest.login_to_access

    def order(self, token, price, product, method="6"):
        payment = self.base("payment") + "/"
        params = [("price", price), ("extral_info", "zoneid=3&uin=2048"), ("paymethod", method),
                  ("product_name", product)]
        text = self.signed("payment", "POST", "/payments/create", token, payment, params, covered=False, v2=True)[1]
        return json.loads(text)["result"]

    def pay(self, result):
        page = urllib.parse.urlsplit(result["payment_url"])
        status, _, location = self.call("payment", "GET", page.path + "?" + page.query)
        self.assertEqual(302, status)
        target = urllib.parse.urlsplit(location)
        return self.call("payment", "GET", target.path + "?" + target.query)[0]

    def notices(self):
        return {o["id"]: o.get("game_notice") for o in json.loads(self.call("control", "GET", "/state")[1])["orders"]}

    def test_a_paid_order_is_told_to_the_game_once_with_its_extra_yuanbao_and_price(self):
        receiver = NoticeReceiver()
        self.addCleanup(receiver.close)
        access = pairs_of(self.login_to_access()[1])
        token = (access["oauth_token"], access["oauth_token_secret"])
        unsent = self.order(token, "6", "购买元宝60个")
        self.assertEqual(200, self.pay(unsent))
        self.assertEqual([], receiver.received, "no address, no notice")

        self.call("control", "POST", "/switch", json.dumps({"game_notice": receiver.url}))
        rows = [
            # (price, product name, pay method): the yuanBao told, which the game checks against the price
            ("6", "购买元宝60个", "6", "60"),
            ("64", "", "23", "640"),
            ("6.5", "", "6", "65"),
            ("0", "购买元宝6个", "6", "6"),
            ("6", "购买元宝6000个", "23", "6000"),
        ]
        for price, product, method, amount in rows:
            with self.subTest(product=product, price=price):
                result = self.order(token, price, product, method)
                self.assertEqual(200, self.pay(result))
                self.assertEqual(200, self.pay(result), "a second visit tells nothing more")
                path, form = receiver.received[-1]
                self.assertEqual("/standin/PaymentNotice", path)
                self.assertEqual({"order": result["id"], "extra": "zoneid=3&uin=2048", "amount": amount,
                                  "price": price}, form)
                self.assertEqual("200 ok", self.notices()[result["id"]])
        self.assertEqual(len(rows), len(receiver.received))

        card = self.order(token, "5", "购买元宝50个", "41")
        self.assertEqual(200, self.pay(card))
        self.assertEqual(len(rows), len(receiver.received), "the card channel's page is no success page")
        self.assertIsNone(self.notices()[unsent["id"]])

    def test_a_refused_order_is_not_kept_and_its_success_page_tells_nothing(self):
        receiver = NoticeReceiver()
        self.addCleanup(receiver.close)
        self.call("control", "POST", "/switch", json.dumps({"game_notice": receiver.url}))
        access = pairs_of(self.login_to_access()[1])
        token = (access["oauth_token"], access["oauth_token_secret"])
        kept = self.order(token, "6", "购买元宝60个")
        self.call("control", "POST", "/switch", json.dumps({"order_reply": "no_result"}))
        payment = self.base("payment") + "/"
        params = [("price", "6"), ("extral_info", "zoneid=3&uin=2048"), ("paymethod", "6")]
        text = self.signed("payment", "POST", "/payments/create", token, payment, params, covered=False, v2=True)[1]
        self.assertEqual(1, json.loads(text)["err_code"])
        self.assertEqual([kept["id"]], list(self.notices()), "only the accepted order is kept")
        # The id the refused order would have had, were it kept.
        refused = "PZ%d" % (int(kept["id"][2:]) + 1)
        status, _, _ = self.call("payment", "GET", "/pay/alipayweb_url_success?order=" + refused)
        self.assertEqual(200, status)
        self.assertEqual([], receiver.received)
