/*
 * Runs the public IP query against a small HTTP server inside the test process. EchoServer listens
 * on the loopback address from its constructor to its destructor and answers on its own thread.
 * The fixture directs the configuration to a temporary file, and UseAddress must write an address
 * there before a query can reach a server.
 */
#include "framework/startup/core/app_internet.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <string>
#include <thread>

#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"

namespace {

// A plain HTTP/1.1 server on 127.0.0.1 answering every request with one fixed response.
class EchoServer {
public:
    EchoServer(int status, std::string body) : status_(status), body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // sin_port stays 0, so the system picks a free port; getsockname then reads back which
        // one, for Url.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started last, because Serve uses fd_. A client that connects before accept runs waits in
        // the listen queue.
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: join would wait forever while accept blocks, and fd_ is closed only after
    // the thread has stopped using it.
    ~EchoServer() {
        ::shutdown(fd_, SHUT_RDWR);  // wakes accept()
        thread_.join();
        ::close(fd_);
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/ip").arg(port_); }
    int Requests() const { return requests_; }

private:
    void Serve() {
        for (;;) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            std::string request;
            char buffer[1024];
            // A request may arrive in pieces, so reading goes on until the blank line that ends
            // the headers; a GET has no body to wait for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    break;
                }
                request.append(buffer, static_cast<size_t>(n));
            }
            // Counted before the answer is sent, so a test that has received its answer already
            // sees the request in Requests().
            ++requests_;
            // Content-Length is the body's size in bytes. MSG_NOSIGNAL on the send keeps a client
            // that has already gone from ending the process with SIGPIPE.
            const std::string response = "HTTP/1.1 " + std::to_string(status_) +
                                         " X\r\nContent-Type: text/plain\r\nContent-Length: " +
                                         std::to_string(body_.size()) +
                                         "\r\nConnection: close\r\n\r\n" + body_;
            ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    int status_;
    std::string body_;
    // Atomic because the server thread increments it while the test thread reads it.
    std::atomic<int> requests_{0};
    std::thread thread_;
};

class InternetTest : public ::testing::Test {
protected:
    void SetUp() override { framework::UsarArquivoConfigINI(dir_.path() + "/config.ini"); }
    void TearDown() override {
        // The file in use outlives the fixture, so it is set back to the one in the program folder
        // before dir_ removes the temporary folder.
        framework::UsarArquivoConfigINI(framework::PastaPrograma() + "config.ini");
    }
    static void UseAddress(const QString& url) {
        framework::ConfigINI().WriteString("CONFIG", "EnderecoIPPublico", url);
    }
    QTemporaryDir dir_;
};

TEST_F(InternetTest, AsksTheConfiguredEchoAddress) {
    // The blank and line break around the address check that the answer is trimmed.
    EchoServer server(200, " 200.155.10.7\r\n");
    UseAddress(server.Url());
    EXPECT_EQ(framework::ConsultarIPPublico(), "200.155.10.7");
    EXPECT_TRUE(framework::InternetDisponivel());
    // ConsultarIPPublico and InternetDisponivel send one request each; no answer is reused.
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(InternetTest, AnyFailureGivesAnEmptyAnswer) {
    EXPECT_EQ(framework::ConsultarIPPublico(), "");  // no echo address configured
    EXPECT_FALSE(framework::InternetDisponivel());
    {
        // The body is not empty, so only the status check can produce the empty answer.
        EchoServer server(503, "indisponivel");
        UseAddress(server.Url());
        EXPECT_EQ(framework::ConsultarIPPublico(), "");
    }
    UseAddress("http://127.0.0.1:1/ip");  // nothing listens there
    EXPECT_FALSE(framework::InternetDisponivel());
}

}  // namespace
