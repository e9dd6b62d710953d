#!/usr/bin/env python3
"""A stand-in for the publisher's account, payment, statistics and tracking
services, for the SDK's tests (README.md beside this file has the contract).

Six loopback listeners, each on a port the system picks: account, secure and
payment over HTTPS, statistics, tracking and control over plain HTTP. Every
service request is recorded before it is answered; signed requests are checked
by this file's own signer, independent of the client's. State lives in memory
under one lock; each connection runs on a thread of its own.
"""

import argparse
import base64
import hashlib
import hmac
import http.server
import json
import os
import secrets
import signal
import socketserver
import ssl
import sys
import threading
import time
import urllib.error
import urllib.parse
import urllib.request

# The calls whose main signature covers their request parameters (they set
# them before the first preparation); every other signed call's main signature
# covers the OAuth pairs only.
COVERED_PATHS = {"/oauth/authenticate", "/version/checkupdate"}

# Signed paths by service; the others on a service are plain.
SIGNED_PATHS = {
    "secure": {"/oauth/request_token", "/oauth/authenticate", "/oauth/access_token"},
    "account": {
        "/account/verify_credentials",
        "/account/openid_sessionid",
        "/ios/device_info",
        "/account/register",
        "/account/update_security",
        "/accounts/accountBind",
        "/sns/social_login",
        "/sns/sinaGrantUrl",
        "/tencent/social_login_callback",
        "/sina_sns_callback",
        "/version/checkupdate",
    },
    "payment": {
        "/paymentprofile",
        "/payments/create",
    },
}

# The scheme of the address the QQ finishing redirects to: one the client's
# loader cannot open, so its fetch fails and the address carries the token.
QQ_FINISH_SCHEME = "pzsdk"

NOT_JSON_BODY = "<html><body>not json</body></html>"

# The account of hand-run sessions (`--demo-account`, and `POST /demo` for a
# test that walks the same road): stand-in data, never a real account.
DEMO_USER = {"name": "lumora01", "password": "lumora2026"}

# What "no_result" answers: a JSON reply the pages must not read as a success.
NO_RESULT_BODY = '{"err_msg": ""}'


def encode(text):
    """Percent-encoding of the signer: UTF-8, all but unreserved characters."""
    return urllib.parse.quote(text, safe="-._~", encoding="utf-8")


def decode(text):
    return urllib.parse.unquote(text, encoding="utf-8", errors="replace")


def split_pairs(text):
    pairs = []
    for piece in text.split("&"):
        if not piece:
            continue
        name, _, value = piece.partition("=")
        pairs.append((decode(name), decode(value)))
    return pairs


def parse_authorization(header):
    """The fields of an OAuth "Authorization" header, values decoded; None when absent."""
    if not header or not header.startswith("OAuth "):
        return None
    fields = {}
    for piece in header[len("OAuth "):].split(","):
        name, sep, value = piece.strip().partition("=")
        if not sep:
            continue
        if len(value) >= 2 and value[0] == '"' and value[-1] == '"':
            value = value[1:-1]
        fields[decode(name)] = decode(value)
    return fields


def base_string(method, base_url, oauth_fields, params):
    """Method, encoded address and the whole-pair sort of the encoded pairs."""
    pairs = []
    for name, value in oauth_fields.items():
        if name in ("realm", "oauth_signature", "oauth_signature_v2"):
            continue
        pairs.append(encode(name) + "=" + encode(value))
    for name, value in params:
        pairs.append(encode(name) + "=" + encode(value))
    pairs.sort()
    return method + "&" + encode(base_url) + "&" + encode("&".join(pairs))


def sign(text, consumer_secret, token_secret):
    key = encode(consumer_secret) + "&" + encode(token_secret)
    digest = hmac.new(key.encode("utf-8"), text.encode("utf-8"), hashlib.sha1).digest()
    return base64.b64encode(digest).decode("ascii")


def tracking_digest(salt, data):
    return hashlib.md5((salt + "data" + data).encode("utf-8")).hexdigest()


class State:
    """Consumers, users, tokens, codes, orders, switches and the record."""

    def __init__(self, consumers, salt, demo=False):
        self.lock = threading.Lock()
        self.consumers = dict(consumers)
        self.salt = salt
        self.demo = demo
        self.ports = {}
        self.reset()

    def reset(self):
        self.users = {}
        self.tokens = {}  # key -> {"secret", "kind", "user"}
        self.codes = {}  # phone -> the last code issued, of any kind
        self.live_codes = {}  # (phone, kind) -> codes issued and not yet used
        self.orders = []
        self.records = []
        self.next_id = 10001
        self.switches = {
            "expired": set(),
            "refuse_password": False,
            "drop_access_secret": False,
            "answers": {},
            "delays": {},
            "closes": {},
            "redirects": {},
            "newer_version": None,
            "device_info": "success",
        }
        reset_payment(self)
        if self.demo:
            self.add_user(DEMO_USER)

    def new_id(self):
        self.next_id += 1
        return self.next_id

    def issue_token(self, kind, user, secret=None):
        key = secrets.token_hex(10)
        self.tokens[key] = {"secret": secret if secret is not None else secrets.token_hex(10), "kind": kind,
                            "user": user}
        return key

    def add_user(self, fields):
        name = fields.get("name", "")
        self.users[name] = {
            "name": name,
            "password": fields.get("password", ""),
            "phone": fields.get("phone", ""),
            "question": fields.get("question", ""),
            "answer": fields.get("answer", ""),
            "uid": self.new_id(),
        }
        return self.users[name]

    def find_user(self, login):
        """The user named so, else the one whose bound phone it is; None for neither."""
        if not login:
            return None
        return self.users.get(login) or next((u for u in self.users.values() if u["phone"] == login), None)

    def phone_taken(self, phone, other_than=None):
        return any(u["phone"] == phone or u["name"] == phone for u in self.users.values() if u is not other_than)

    def issue_code(self, phone, kind):
        code = "%06d" % secrets.randbelow(1000000)
        self.codes[phone] = code
        self.live_codes.setdefault((phone, kind), []).append(code)
        return code

    def take_code(self, phone, kind, code):
        """True once for every code issued for the phone and kind; the code is then used up."""
        live = self.live_codes.get((phone, kind), [])
        if not code or code not in live:
            return False
        live.remove(code)
        return True

    def codes_by_kind(self):
        out = {}
        for (phone, kind), codes in self.live_codes.items():
            out.setdefault(phone, {})[kind] = list(codes)
        return out

    def set_switches(self, obj):
        s = self.switches
        for name, value in obj.items():
            if name == "expire_token":
                s["expired"].add(str(value))
            elif name == "refuse_password":
                s["refuse_password"] = bool(value)
            elif name == "drop_access_secret":
                s["drop_access_secret"] = bool(value)
            elif name in ("answer", "delay", "redirect", "close"):
                table = {"answer": "answers", "delay": "delays", "redirect": "redirects", "close": "closes"}[name]
                for item in value if isinstance(value, list) else [value]:
                    s[table][normal_path(item["path"])] = item
            elif name in ("refuse", "no_result"):
                for item in value if isinstance(value, list) else [value]:
                    s["answers"][normal_path(item["path"])] = canned_answer(name, item)
            elif name == "newer_version":
                s["newer_version"] = value
            elif name == "device_info":
                s["device_info"] = value
            elif name in PAYMENT_SWITCHES:
                set_payment_switch(self, name, value)
            elif name in NOTICE_SWITCHES:
                set_notice_switch(self, name, value)
            else:
                raise ValueError("unknown switch " + name)


def normal_path(path):
    return path if path.startswith("/") else "/" + path


def canned_answer(kind, item):
    """The "answer" switch that "refuse" (an "err_detail" refusal) or "no_result" stands for."""
    if kind == "refuse":
        body = json.dumps({"err_code": int(item.get("code", 1)), "err_detail": str(item["detail"])},
                          ensure_ascii=False)
    else:
        body = NO_RESULT_BODY
    return {"path": item["path"], "status": int(item.get("status", 200)), "body": body,
            "once": bool(item.get("once", False))}


def json_reply(obj, status=200):
    return status, "application/json", json.dumps(obj, ensure_ascii=False), {}


def text_reply(text, status=200):
    return status, "text/plain; charset=utf-8", text, {}


def error_reply(detail, status=400, code=1):
    return json_reply({"err_code": code, "err_detail": detail}, status)


class ServiceHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = 30

    def log_message(self, fmt, *args):
        pass

    def do_GET(self):
        self.serve()

    def do_POST(self):
        self.serve()

    def do_PUT(self):
        self.serve()

    def do_DELETE(self):
        self.serve()

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def send(self, status, content_type, text, extra_headers):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for name, value in extra_headers.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)

    def serve(self):
        state = self.server.state
        service = self.server.service
        raw_path, _, query = self.path.partition("?")
        body = self.read_body()
        if service == "control":
            self.send(*self.control(state, raw_path, body))
            return
        params = split_pairs(query)
        body_text = body.decode("utf-8", errors="replace")
        if self.command != "GET" and body_text:
            params += split_pairs(body_text)
        auth = parse_authorization(self.headers.get("Authorization"))
        entry = {
            "service": service,
            "method": self.command,
            "path": raw_path,
            "query": query,
            "params": [list(p) for p in params],
            "authorization": auth,
            "signature": "none",
            "signature_v2": "none",
            "digest": "none",
            "user_agent": self.headers.get("User-Agent", ""),
            "status": 0,
        }
        with state.lock:
            state.records.append(entry)
            delay = state.switches["delays"].get(raw_path)
            drop = raw_path in state.switches["closes"]
        if drop:
            # A transport failure for the client: the connection ends unanswered.
            self.close_connection = True
            return
        if delay:
            time.sleep(int(delay.get("ms", 0)) / 1000.0)
        with state.lock:
            reply = self.answer(state, service, raw_path, params, auth, entry)
            entry["status"] = reply[0]
        self.send(*reply)

    # The verdicts on the signatures, written into the entry; a reply when
    # the request is refused.
    def check_signatures(self, state, service, path, params, auth, entry):
        if auth is None:
            entry["signature"] = "bad"
            return text_reply("Invalid signature", 401)
        consumer_secret = state.consumers.get(auth.get("oauth_consumer_key", ""))
        token_key = auth.get("oauth_token", "")
        token = state.tokens.get(token_key) if token_key else {"secret": ""}
        scheme = "https" if service in ("account", "secure", "payment") else "http"
        base_url = scheme + "://" + self.headers.get("Host", "") + path
        ok = consumer_secret is not None and token is not None
        if ok:
            covered = params if path in COVERED_PATHS else []
            main = sign(base_string(self.command, base_url, auth, covered), consumer_secret, token["secret"])
            ok = hmac.compare_digest(main, auth.get("oauth_signature", ""))
        entry["signature"] = "ok" if ok else "bad"
        if "oauth_signature_v2" in auth:
            v2_ok = consumer_secret is not None and token is not None
            if v2_ok:
                second = sign(base_string(self.command, base_url, auth, params), consumer_secret, token["secret"])
                v2_ok = hmac.compare_digest(second, auth["oauth_signature_v2"])
            entry["signature_v2"] = "ok" if v2_ok else "bad"
            ok = ok and v2_ok
        return None if ok else text_reply("Invalid signature", 401)

    def answer(self, state, service, path, params, auth, entry):
        if path in SIGNED_PATHS.get(service, set()):
            refused = self.check_signatures(state, service, path, params, auth, entry)
            if refused:
                return refused
        if service == "tracking" and path == "/track/active":
            data = dict(params).get("data", "")
            good = hmac.compare_digest(tracking_digest(state.salt, data), dict(params).get("encrypt_str", ""))
            entry["digest"] = "ok" if good else "bad"
            if not good:
                return text_reply("Invalid digest", 401)
        redirect = state.switches["redirects"].get(path)
        if redirect:
            return int(redirect.get("status", 302)), "text/plain", "", {"Location": redirect["location"]}
        override = state.switches["answers"].get(path)
        if override:
            if override.get("once"):
                del state.switches["answers"][path]
            text = NOT_JSON_BODY if override.get("not_json") else override.get("body", "")
            return int(override.get("status", 200)), "text/plain; charset=utf-8", text, {}
        handler = ROUTES.get((service, path))
        if handler is None:
            return text_reply("Not found", 404)
        return handler(self, state, dict(params), auth or {})

    def control(self, state, path, body):
        try:
            obj = json.loads(body.decode("utf-8")) if body else {}
            with state.lock:
                if self.command == "POST" and path == "/reset":
                    state.reset()
                elif self.command == "POST" and path == "/users":
                    state.add_user(obj)
                elif self.command == "POST" and path == "/switch":
                    state.set_switches(obj)
                elif self.command == "GET" and path == "/requests":
                    return json_reply({"requests": state.records})
                elif self.command == "POST" and path == "/demo":
                    state.add_user(DEMO_USER)
                    return json_reply(DEMO_USER)
                elif self.command == "GET" and path == "/state":
                    return json_reply({"users": list(state.users.values()), "codes": state.codes,
                                       "codes_by_kind": state.codes_by_kind(), "orders": state.orders,
                                       "help_versions": state.help_versions})
                else:
                    return text_reply("Not found", 404)
            return json_reply({"ok": True})
        except (ValueError, KeyError, TypeError, AttributeError) as e:
            return text_reply("Bad control call: %s" % e, 400)


# Service routes: each takes (handler, state, params, authorization) under the
# state's lock and returns (status, content type, text, extra headers).

def access_user(state, auth):
    """The user of the request's access token, or None."""
    token = state.tokens.get(auth.get("oauth_token", ""))
    if token is None or token["kind"] != "access":
        return None
    return state.users.get(token["user"])


def request_token(h, state, params, auth):
    key = state.issue_token("request", None)
    return text_reply("oauth_token=%s&oauth_token_secret=%s&oauth_callback_confirmed=true"
                      % (key, state.tokens[key]["secret"]))


def authenticate(h, state, params, auth):
    request = state.tokens.get(auth.get("oauth_token", ""))
    user = state.find_user(params.get("login_name", ""))
    if (state.switches["refuse_password"] or request is None or request["kind"] != "request" or user is None
            or user["password"] != params.get("login_password")):
        return text_reply("用户名或密码错误")
    # The authorised key keeps the request token's secret, as the client keeps it.
    key = state.issue_token("authorized", user["name"], request["secret"])
    return text_reply("oauth_token=%s&oauth_verifier=%s" % (key, secrets.token_hex(4)))


def access_token(h, state, params, auth):
    authorized = state.tokens.get(auth.get("oauth_token", ""))
    if authorized is None or authorized["kind"] != "authorized":
        return text_reply("Invalid token", 401)
    key = state.issue_token("access", authorized["user"])
    if state.switches["drop_access_secret"]:
        return text_reply("oauth_token=%s" % key)
    return text_reply("oauth_token=%s&oauth_token_secret=%s" % (key, state.tokens[key]["secret"]))


def player_of(user):
    return {"id": user["uid"], "uid": user["uid"], "nickname": user["name"], "nick_name": user["name"],
            "phone": user["phone"], "level": 1, "coins": 0, "has_password": 1}


def verify_credentials(h, state, params, auth):
    if auth.get("oauth_token", "") in state.switches["expired"]:
        return text_reply("Invalid signature", 401)
    user = access_user(state, auth)
    if user is None:
        return text_reply("Invalid signature", 401)
    return json_reply({"result": {"game": {"id": 3001}, "player": player_of(user)}})


def openid_session(h, state, params, auth):
    user = access_user(state, auth)
    if user is None:
        return error_reply("未登录", 401)
    return json_reply({"result": {"openid": "open-%d" % user["uid"], "sessionid": secrets.token_hex(8)}})


def device_info(h, state, params, auth):
    return json_reply({"result": "ok"})


def issue_login(state, name):
    key = state.issue_token("access", name)
    return {"token_key": key, "token_secret": state.tokens[key]["secret"], "uid": state.users[name]["uid"]}


def register(h, state, params, auth):
    kind = params.get("type")
    if kind == "0":
        name = params.get("nickname", "")
        if not name or name in state.users:
            return error_reply("用户名已被注册", 200)
        state.add_user({"name": name, "password": params.get("password", "")})
        return json_reply({"result": issue_login(state, name)})
    if kind == "3":
        phone = params.get("mobile", "")
        if phone and state.phone_taken(phone):
            return error_reply("手机号已被注册", 200)
        if (not phone or params.get("verify_type") != "register"
                or not state.take_code(phone, "register", params.get("verify_code"))):
            return error_reply("验证码错误", 200)
        state.add_user({"name": phone, "password": params.get("password", ""), "phone": phone})
        return json_reply({"result": issue_login(state, phone)})
    return error_reply("注册类型错误", 200)


def update_security(h, state, params, auth):
    user = access_user(state, auth)
    if user is None:
        return error_reply("未登录", 401)
    if params.get("type") == "2":
        # The password change: the old password must be the user's.
        if params.get("old_password") != user["password"] or not params.get("new_password"):
            return error_reply("原密码错误")
        user["password"] = params["new_password"]
        return json_reply({"result": "ok"})
    for name, field in (("password", "password"), ("mobile", "phone"), ("security_question", "question"),
                        ("security_answer", "answer")):
        if name in params:
            user[field] = params[name]
    return json_reply({"result": "ok"})


def account_bind(h, state, params, auth):
    user = access_user(state, auth)
    if user is None:
        return error_reply("未登录", 401)
    if params.get("password") != user["password"]:
        return error_reply("密码错误")
    if params.get("type") == "mobile":
        phone = params.get("mobile", "")
        if phone and state.phone_taken(phone, other_than=user):
            return error_reply("该手机已经被其他用户绑定")
        if not phone or not state.take_code(phone, "bindPhone", params.get("code")):
            return error_reply("验证码错误")
        user["phone"] = phone
        return json_reply({"result": "ok"})
    if params.get("type") == "mb":
        if not params.get("security_question") or not params.get("security_answer"):
            return error_reply("密保问题不能为空")
        user["question"] = params["security_question"]
        user["answer"] = params["security_answer"]
        return json_reply({"result": "ok"})
    return error_reply("绑定类型错误")


def social_login(h, state, params, auth):
    return json_reply({"result": {"redirect": qq_authorize_address(state, params)}})


def sina_grant(h, state, params, auth):
    return json_reply({"result": {"redirect": "https://127.0.0.1:%d/sina/authorize" % state.ports["account"]}})


# The provider pages the login's "redirect" names. QQ: an authorisation page
# whose query carries the login's values and a return address with the game id
# in its own query; it sends the browser to that return address ("proxy.htm")
# with the token in the fragment. Sina: a page that sends the browser to the
# account host's "sina_sns_callback" with the grant's pairs in the fragment.
STANDIN_GAME_ID = 3001
QQ_EXPIRES_IN = "7776000"


def qq_authorize_address(state, params):
    back = "https://127.0.0.1:%d/tencent/proxy.htm?game_id=%d" % (state.ports["secure"], STANDIN_GAME_ID)
    query = urllib.parse.urlencode([
        ("state", "standin-state"),
        ("device_identifier", params.get("device_identifier", "")),
        ("channel_id", params.get("channel_id", "")),
        ("imei", "standin-imei"),
        ("redirect_uri", back),
    ], quote_via=urllib.parse.quote)
    return "https://127.0.0.1:%d/tencent/authorize?%s" % (state.ports["secure"], query)


def qq_authorize(h, state, params, auth):
    back = params.get("redirect_uri", "")
    if not back.startswith("https://127.0.0.1:%d/tencent/proxy.htm" % state.ports["secure"]):
        return text_reply("Bad redirect_uri", 400)
    token = "qq-at-%d" % state.new_id()
    return 302, "text/plain", "", {"Location": "%s#access_token=%s&expires_in=%s" % (back, token, QQ_EXPIRES_IN)}


def qq_proxy_page(h, state, params, auth):
    return 200, "text/html; charset=utf-8", "<html><body>QQ</body></html>", {}


def sina_authorize(h, state, params, auth):
    uid = state.new_id()
    fragment = "uid=%d&access_token=sina-at-%d&expires_in=%s" % (uid, uid, QQ_EXPIRES_IN)
    location = "https://127.0.0.1:%d/sina_sns_callback#%s" % (state.ports["account"], fragment)
    return 302, "text/plain", "", {"Location": location}


def social_user(state, name):
    if name not in state.users:
        state.add_user({"name": name})
    return issue_login(state, name)


def qq_callback(h, state, params, auth):
    login = social_user(state, "qq_" + params.get("openid", "player"))
    pieces = ["/tencent/ok", str(login["uid"]), "qq",
              json.dumps({"token_key": login["token_key"], "token_secret": login["token_secret"]})]
    path = "|".join(pieces)
    location = "%s://127.0.0.1%s" % (QQ_FINISH_SCHEME, urllib.parse.quote(path, safe="/"))
    return 302, "text/plain", "", {"Location": location}


def sina_callback(h, state, params, auth):
    login = social_user(state, "sina_" + params.get("uid", "player"))
    return json_reply({"result": {"token_key": login["token_key"], "token_secret": login["token_secret"]}})


def check_update(h, state, params, auth):
    newer = state.switches["newer_version"]
    if newer is None:
        return json_reply({"result": {"is_latest": 1, "is_force": 0, "url": "", "msg": ""}})
    return json_reply({"result": {"is_latest": 0, "is_force": int(newer.get("is_force", 0)),
                                  "url": newer.get("url", ""), "msg": newer.get("msg", "")}})


CODE_TYPES = {"register", "getPassword", "bindPhone"}


def get_code(h, state, params, auth):
    phone = params.get("phone", "")
    kind = params.get("type")
    if not phone or kind not in CODE_TYPES:
        return error_reply("参数错误")
    # A phone that an account already holds gets no code to register or bind it.
    if kind in ("register", "bindPhone") and state.phone_taken(phone):
        return error_reply("该手机已经被其他用户绑定")
    state.issue_code(phone, kind)
    return json_reply({"result": "ok"})


# The resets' success, as the recovery pages read it.
RESET_DONE = {"result": {"success": 1}}


def protect_info(h, state, params, auth):
    user = state.find_user(params.get("name", ""))
    if user is None:
        return error_reply("用户不存在", 404)
    return json_reply({"result": {"mobile": user["phone"], "security_question": user["question"]}})


def get_password(h, state, params, auth):
    if params.get("type") == "mobile":
        phone = params.get("mobile", "")
        user = next((u for u in state.users.values() if phone and u["phone"] == phone), None)
        if user is None or not state.take_code(phone, "getPassword", params.get("code")):
            return error_reply("验证码错误")
        user["password"] = params.get("password", "")
        return json_reply(RESET_DONE)
    if params.get("type") == "mb":
        user = state.find_user(params.get("name", ""))
        if (user is None or params.get("step") != "4" or not user["question"]
                or user["question"] != params.get("security_question")
                or user["answer"] != params.get("security_answer")):
            return error_reply("密保答案错误")
        user["password"] = params.get("password", "")
        return json_reply(RESET_DONE)
    return error_reply("找回类型错误")


def stat_ok(h, state, params, auth):
    return json_reply({"err_msg": "", "result": "success!"})


def device_encode(h, state, params, auth):
    mode = state.switches["device_info"]
    if isinstance(mode, dict):
        return json_reply(mode)
    if mode == "six":
        return json_reply({"err_msg": "", "result": "%2C".join(
            ["Apple", "Standin Model", "640*960", "IOS", "7.1", "China Mobile"])})
    return json_reply({"err_msg": "", "result": "success!"})


def track_ok(h, state, params, auth):
    return json_reply({"result": "ok"})

# The payment service: the channel profile, the help document, orders and the
# payment page an order's address opens.

DEFAULT_PAYMENT_PROFILE = [
    {"name": "支付宝", "identifier": 6, "list_values": [10, 30, 50, 100, 200, 500], "default_value": "50",
     "max_value": "5000", "support_values": [10, 30, 50, 100, 200, 500], "codes": []},
    {"name": "财付通", "identifier": 23, "list_values": [10, 30, 50, 100, 200, 500], "default_value": "30",
     "max_value": "5000", "support_values": [10, 30, 50, 100, 200, 500], "codes": []},
    {"name": "充值卡", "identifier": 41, "list_values": [10, 20, 30, 50, 100, 300, 500], "default_value": "50",
     "max_value": "500", "support_values": [10, 20, 30, 50, 100, 300, 500], "codes": []},
]

DEFAULT_PAYMENT_HELP = {"version": "1", "content": "<html><body><p>充值帮助</p></body></html>"}

# The success page each web channel's payment page ends on.
PAYMENT_SUCCESS_PAGES = {"6": "/pay/alipayweb_url_success", "23": "/pay/tenpay_url_success"}

PAYMENT_SWITCHES = ("payment_profile", "payment_help", "order_reply")


def reset_payment(state):
    state.payment_profile = json.loads(json.dumps(DEFAULT_PAYMENT_PROFILE))
    state.payment_help = dict(DEFAULT_PAYMENT_HELP)
    state.help_versions = []
    state.order_reply = "full"
    reset_payment_notice(state)


def set_payment_switch(state, name, value):
    if name == "payment_profile":
        if not isinstance(value, list):
            raise ValueError("payment_profile takes a list")
        state.payment_profile = value
    elif name == "payment_help":
        if not isinstance(value, dict):
            raise ValueError("payment_help takes an object")
        state.payment_help = value
    elif name == "order_reply":
        if value not in ("full", "no_result", "no_payment_url"):
            raise ValueError("order_reply takes full, no_result or no_payment_url")
        state.order_reply = value


def payment_profile(h, state, params, auth):
    return json_reply({"err_code": 0, "result": state.payment_profile})


def payment_help(h, state, params, auth):
    state.help_versions.append(params.get("version", ""))
    return json_reply(state.payment_help)


def create_payment(h, state, params, auth):
    # A refused order is not kept: no payment page can reach it, so nothing credits it.
    if state.order_reply == "no_result":
        return json_reply({"err_code": 1, "err_detail": "订单创建失败"})
    order_id = "PZ%d" % state.new_id()
    order = dict(params)
    order["id"] = order_id
    state.orders.append(order)
    result = {"id": order_id, "extra": "TN" + order_id}
    if state.order_reply != "no_payment_url":
        query = urllib.parse.urlencode({"order": order_id, "channel": params.get("paymethod", "")})
        result["payment_url"] = "https://127.0.0.1:%d/pay/page?%s" % (state.ports["payment"], query)
    return json_reply({"err_code": 0, "result": result})


def payment_page(h, state, params, auth):
    target = PAYMENT_SUCCESS_PAGES.get(params.get("channel", ""), "/pay/done")
    location = "https://127.0.0.1:%d%s?order=%s" % (state.ports["payment"], target,
                                                     urllib.parse.quote(params.get("order", ""), safe=""))
    return 302, "text/plain", "", {"Location": location}


def payment_finished(h, state, params, auth):
    return 200, "text/html; charset=utf-8", "<html><body><p>支付成功</p></body></html>", {}


# The payment notice: an order that reaches its channel's success page is told
# to the game stand-in (its path "/standin/PaymentNotice"), once, as a form of
# the order's id, its extra information ("zoneid=Z&uin=U"), the yuanBao its
# product names and the price paid, so that the game server's answers follow
# the payment; the game server credits the order once, and only when the two
# agree.

NOTICE_SWITCHES = ("game_notice",)


def reset_payment_notice(state):
    state.game_notice = getattr(state, "game_notice_default", "")


def set_notice_switch(state, name, value):
    if not isinstance(value, str):
        raise ValueError("game_notice takes an address")
    state.game_notice = value


def notice_amount(order):
    """The yuanBao an order buys: the number in its product name ("购买元宝60个"), else ten per yuan of its price
    (its price being the decimal text the SDK sent)."""
    digits = "".join(c for c in order.get("product_name", "") if c.isdigit())
    if digits:
        return digits
    whole, _, tenths = order.get("price", "").partition(".")
    if not whole.isdigit() or (tenths and not tenths.isdigit()):
        return "0"
    return str(int(whole) * 10 + (int(tenths[0]) if tenths else 0))


def post_payment_notice(state, order):
    if order.get("game_notice") or not state.game_notice:
        return
    body = urllib.parse.urlencode({"order": order["id"], "extra": order.get("extral_info", ""),
                                   "amount": notice_amount(order), "price": order.get("price", "")})
    request = urllib.request.Request(state.game_notice, data=body.encode("utf-8"), method="POST",
                                     headers={"Content-Type": "application/x-www-form-urlencoded"})
    try:
        with urllib.request.urlopen(request, timeout=5) as response:
            order["game_notice"] = "%d %s" % (response.status, response.read().decode("utf-8", errors="replace"))
    except urllib.error.HTTPError as e:
        order["game_notice"] = "%d %s" % (e.code, e.read().decode("utf-8", errors="replace"))
    except (OSError, ValueError) as e:
        order["game_notice"] = "failed: %s" % e


def payment_succeeded(h, state, params, auth):
    for order in state.orders:
        if order["id"] == params.get("order", ""):
            post_payment_notice(state, order)
    return payment_finished(h, state, params, auth)


ROUTES = {
    ("secure", "/oauth/request_token"): request_token,
    ("secure", "/oauth/authenticate"): authenticate,
    ("secure", "/oauth/access_token"): access_token,
    ("account", "/account/verify_credentials"): verify_credentials,
    ("account", "/account/openid_sessionid"): openid_session,
    ("account", "/ios/device_info"): device_info,
    ("account", "/account/register"): register,
    ("account", "/account/update_security"): update_security,
    ("account", "/accounts/accountBind"): account_bind,
    ("account", "/sns/social_login"): social_login,
    ("account", "/sns/sinaGrantUrl"): sina_grant,
    ("account", "/tencent/social_login_callback"): qq_callback,
    ("account", "/sina_sns_callback"): sina_callback,
    ("secure", "/tencent/authorize"): qq_authorize,
    ("secure", "/tencent/proxy.htm"): qq_proxy_page,
    ("account", "/sina/authorize"): sina_authorize,
    ("account", "/version/checkupdate"): check_update,
    ("account", "/accounts/getCode"): get_code,
    ("account", "/account/getProtectInfo"): protect_info,
    ("account", "/accounts/getPassword"): get_password,
    ("statistics", "/stat/session_start"): stat_ok,
    ("statistics", "/stat/session_end"): stat_ok,
    ("statistics", "/stat/report"): stat_ok,
    ("statistics", "/s/ua_e"): device_encode,
    ("tracking", "/track/active"): track_ok,
    ("payment", "/paymentprofile"): payment_profile,
    ("payment", "/paymentprofile/help"): payment_help,
    ("payment", "/payments/create"): create_payment,
    ("payment", "/pay/page"): payment_page,
    ("payment", "/pay/alipayweb_url_success"): payment_succeeded,
    ("payment", "/pay/tenpay_url_success"): payment_succeeded,
    ("payment", "/pay/done"): payment_finished,
}


class Listener(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, service, state, tls):
        self.service = service
        self.state = state
        self.tls = tls
        super().__init__(("127.0.0.1", 0), ServiceHandler)

    # The TLS handshake runs on the connection's own thread, so a client that
    # refuses the certificate never stalls the others and is never recorded.
    def finish_request(self, request, client_address):
        if self.tls is not None:
            try:
                request.settimeout(30)
                request = self.tls.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError):
                return
        try:
            super().finish_request(request, client_address)
        except (ConnectionError, ssl.SSLError, TimeoutError):
            pass
        finally:
            # The wrapper took the socket over, so it is the one to close.
            if self.tls is not None:
                request.close()

    def handle_error(self, request, client_address):
        pass


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Publisher services stand-in")
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--consumer", action="append", default=[], help="KEY:SECRET")
    parser.add_argument("--tracking-salt", default="")
    parser.add_argument("--demo-account", action="store_true",
                        help="the start state (and every reset) holds the demo account")
    parser.add_argument("--game-notice", default="", help="the game stand-in's payment notice address")
    parser.add_argument("--misnamed-cert", default="",
                        help="a certificate naming another host, served on the \"misnamed\" port")
    parser.add_argument("--misnamed-key", default="")
    args = parser.parse_args(argv)
    if bool(args.misnamed_cert) != bool(args.misnamed_key):
        parser.error("--misnamed-cert and --misnamed-key go together")
    consumers = {}
    for item in args.consumer:
        key, sep, secret = item.partition(":")
        if not sep or not key:
            parser.error("--consumer takes KEY:SECRET")
        consumers[key] = secret
    return args, consumers


def start_listeners(state, tls, misnamed_tls=None):
    """The six listeners (and the misnamed one when its certificate is given),
    serving on daemon threads; their ports go into state."""
    listeners = {}
    for service in ("account", "secure", "payment", "statistics", "tracking", "control"):
        listeners[service] = Listener(service, state, tls if service in ("account", "secure", "payment") else None)
        state.ports[service] = listeners[service].server_address[1]
    if misnamed_tls is not None:
        # The account service behind a certificate of the test authority that
        # names another host: a client checking the host name never gets through.
        listeners["misnamed"] = Listener("account", state, misnamed_tls)
        state.ports["misnamed"] = listeners["misnamed"].server_address[1]
    for listener in listeners.values():
        threading.Thread(target=listener.serve_forever, kwargs={"poll_interval": 0.1}, daemon=True).start()
    return listeners


def main(argv):
    args, consumers = parse_arguments(argv)
    try:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(args.cert, args.key)
        misnamed_tls = None
        if args.misnamed_cert:
            misnamed_tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            misnamed_tls.load_cert_chain(args.misnamed_cert, args.misnamed_key)
    except (OSError, ssl.SSLError) as e:
        print("publisher-standin: cannot load the certificate: %s" % e, file=sys.stderr)
        return 2
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    state = State(consumers, args.tracking_salt, args.demo_account)
    state.game_notice_default = state.game_notice = args.game_notice
    start_listeners(state, tls, misnamed_tls)
    print(json.dumps(state.ports), flush=True)
    # A test program that dies without stopping it leaves no server behind.
    parent = os.getppid()
    while not stop.wait(0.2) and os.getppid() == parent:
        pass
    # The serving threads are daemons: they end with the process.
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
