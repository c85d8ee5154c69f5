/*
 * Runs the supplier window against a real test database while the outside world is replaced by
 * hooks: a local HTTP server, an Internet flag, a message recorder and a list of opened contacts.
 * SetUp installs the hooks and TearDown undoes them, while the database lives for the whole suite,
 * so rows inserted by one test are still there for the next unless something removes them. A test
 * usually inserts a supplier, opens it through Editar, types or clicks, and then compares the
 * stored columns, the messages and the requests received. Request data is shared with the server's
 * handler and guarded by a mutex.
 */
#pragma once
// Fixture of the supplier window tests: one database for the suite behind the program's
// connection definition, a postal-code service on 127.0.0.1, a scripted Internet check,
// scripted messages and captured contact addresses (test support).

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/net/testing/http_fake.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/core/consulta_cep_ficha_cliente.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"
#include "registrations/suppliers/store/sessao_fornecedor.h"
#include "registrations/suppliers/ui/frm_cep_busca.h"
#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"
#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <mutex>

namespace registrations::teste {

using framework::TPermissoesCadastroSimples;

// A session (supplier, carrier) whose commit goes through and whose answer is lost.
template <class TSessao>
class TSessaoSemResposta : public TSessao {
public:
    using TSessao::TSessao;

protected:
    // The order is the point: the data is already written when the DbError is thrown, so the
    // caller sees a failure although the record exists. Throwing before Commit would simulate a
    // plain rejected write instead.
    void ConfirmarTransacao(platform::db::WriteTransaction& t) override {
        t.Commit();
        throw platform::db::DbError(QString::fromUtf8("conexão perdida"));
    }
};
using TSessaoFornecedorSemResposta = TSessaoSemResposta<TFornecedorSessaoFireDAC>;

// The postal-code service's answer for "30160-011".
constexpr const char* kEnderecoCEP = R"({
  "cep": "30160-011", "logradouro": "Rua da Bahia", "complemento": "",
  "bairro": "Centro", "localidade": "Belo Horizonte", "uf": "MG", "ibge": "3106200"})";
// Its answer for the street "praca da se" in São Paulo.
constexpr const char* kPracaDaSe =
    R"([{"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "",
        "bairro": "Sé", "localidade": "São Paulo", "uf": "SP", "ibge": "3550308"}])";

class JanelasFornecedoresTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco = std::make_unique<framework::teste::BancoSessao>(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override {
        qputenv("TZ", "America/Sao_Paulo");
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The handler is registered before Start and runs outside the test's own flow, hence the
        // lock around the request list and the scripted answer. Paths are kept percent-decoded, so
        // "%20" is compared as a space.
        fake_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            pedidos_.push_back(QUrl::fromPercentEncoding(QByteArray::fromStdString(req.path)));
            res.status = status_;
            res.set_content(corpo_, "application/json; charset=utf-8");
        });
        fake_.Start();
        const QString base = fake_.Url("/ws");
        // Only the base address is replaced; the service keeps its other settings. The address is
        // captured by value because the factory is called later, when a window asks for a service.
        DefinirFabricaServicoCEP([base] {
            auto s = CriarServicoCEP();
            platform::net::CepSettings c = s->settings();
            c.baseUrl = base;
            s->setSettings(c);
            return s;
        });
        // Reads the member at call time, so a test can switch internet to false with the window
        // already open.
        DefinirVerificacaoInternet([this] { return internet; });
        DefinirAbridorEndereco([this](bool email, const QString& endereco) {
            contatos << (email ? QStringLiteral("mailto:") : QStringLiteral("web:")) + endereco;
        });
    }
    // The window goes first, while the hooks it may call still exist. The hooks capturing this
    // fixture are then replaced, because they would otherwise point to a destroyed object in the
    // next test.
    void TearDown() override {
        janela.reset();
        TfrmFornecedorManutencao::DefinirFabricaSessao({});
        DefinirFabricaServicoCEP({});
        DefinirVerificacaoInternet({});
        DefinirAbridorEndereco({});
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // Sets status and body under one lock, so a request never gets the new status with the old
    // body. The answer stays in force until the next call.
    void Responder(int status, const std::string& corpo) {
        std::lock_guard lock(mutex_);
        status_ = status;
        corpo_ = corpo;
    }
    QStringList Pedidos() {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    // Inserts directly, without the window's session, and returns the new code. The default null
    // document and state registration let a test create an incomplete supplier.
    static int Fornecedor(const QString& nome, const QVariant& documento = {},
                          const QString& uf = QStringLiteral("MG"), const QVariant& inscricao = {},
                          const QString& pessoa = "F") {
        // The generator gives a fresh code on each call, so suppliers of different tests in the
        // shared database do not collide.
        const int codigo =
            banco->Scalar("select gen_id(GEN_TBFORNECEDOR_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF, "
            "FOR_ENDUF, FOR_INSCESTRG, FOR_TPPESSOA, FOR_ENDCIDADE) values (:C, :N, :D, :U, :I, "
            ":P, 'Belo Horizonte')",
            {codigo, nome, documento, uf, inscricao, pessoa});
        return codigo;
    }
    static void Telefone(int fornecedor, const QString& numero) {
        banco->Exec(
            "insert into TBFORFONE (FORF_IDFORNECEDOR, FORF_FONE, FORF_TIPO) values (:F, :N, "
            "'R')",
            {fornecedor, numero});
    }
    // Queries the table and not the window's session, so it shows what was really stored. The
    // column name becomes part of the SQL text, as an identifier cannot be a parameter; only the
    // code is bound.
    static QVariant Coluna(int fornecedor, const QString& coluna) {
        return banco->Scalar(
            QStringLiteral("select %1 from TBFORNECEDOR where FOR_IDFORNECEDOR = :C").arg(coluna),
            {fornecedor});
    }
    TfrmFornecedorManutencao& Abrir(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        janela.reset(framework::TfrmBasicaManutencao::AbrirJanela<TfrmFornecedorManutencao>(
            nullptr, p, true));
        // The unique_ptr owns the window. If closing also deleted it, the later reset would delete
        // it a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        return *janela;
    }
    // The list on the supplier and its edit tab open.
    TfrmFornecedorCadastro& Editar(int codigo) {
        // Reuses the window a test opened with its own permissions; otherwise one is opened with
        // full permissions.
        auto& j = janela ? *janela : Abrir();
        EXPECT_TRUE(j.Lista.Locate({"FOR_IDFORNECEDOR"}, {codigo}));
        j.gridDados->Recarregar();
        j.AtualizarAcoes();
        j.EditarClick();
        EXPECT_NE(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
        return *j.Editor();
    }
    // Every text shown, structured messages by their description.
    QStringList Mensagens() const {
        QStringList r;
        for (const auto& d : exibidor->Dialogos)
            r << (d.Estruturada ? d.Estruturada->Descricao : d.Mensagem);
        return r;
    }
    // The street search, when it opens, asks for "praca da se" in São Paulo and confirms the
    // address found.
    static void EscolherPracaDaSe() {
        // Must be called before the click that opens the search, because the dialog's exec() holds
        // the test until it closes.
        testsupport::QuandoModal<TfrmCEPBusca>([](TfrmCEPBusca& d) {
            d.edtUF->setCurrentIndex(d.edtUF->findData("SP"));
            d.edtMunicipio->setCurrentIndex(d.edtMunicipio->findData("São Paulo"));
            d.edtLogradouro->setText("praca da se");
            d.btnConsultarLogradouro->click();
            d.btConfirma->click();
        });
    }
    // A user of the session (its layout kept in a folder of the test); its code.
    int IniciarUsuario(const QString& nome) {
        const int usuario = banco->InserirUsuario(nome, "x", "U");
        IniciarSessaoDe(usuario);
        return usuario;
    }
    // The layout file is set between creating and starting the session, so the user's layout is
    // already directed to the temporary folder at the start.
    void IniciarSessaoDe(int usuario) {
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pastaUsuario.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
    }
    // Real keystrokes are needed because QLineEdit emits textEdited only for user input; setText
    // would change the display without the tab writing the column. A failed assertion leaves this
    // function only, not the calling test.
    static void Digitar(QWidget* w, const QString& texto) {
        auto* e = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
    }

    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<TfrmFornecedorManutencao> janela;
    QStringList contatos;
    QTemporaryDir pastaUsuario;
    bool internet = true;
    platform::net::testing::HttpFake fake_;
    std::mutex mutex_;
    QStringList pedidos_;
    int status_ = 200;
    // Used with status 200 until a test calls Responder, so an unscripted lookup gets an error
    // body and no address.
    std::string corpo_ = "{\"erro\": true}";
};

}  // namespace registrations::teste
