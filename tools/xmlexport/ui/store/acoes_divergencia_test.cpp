// The divergence grid's actions on a fresh database with scripted answers: the precondition's
// refusals, the discount without a question, the rebuild stopping at each "No" and at the
// authorisation and running after both, the key copied and the configured page opened, and
// the XML saved over an older file and handed to the opener.
#include "tools/xmlexport/ui/store/acoes_divergencia.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using framework::mrNo;
using framework::mrYes;
using platform::db::Connection;

// Gives each test its own connection, options, folder and action object over one database shared
// by the whole suite. What a test writes there stays for the tests after it, so their order
// matters: the refusals expect the discount still at 1,5, and the test after them sets it to zero.
class AcoesDivergencia : public framework::ServicoMensagensTest {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        // The signed note is wrapped with a protocol of status 100 and the same number the coupons
        // store in DFE_PROTOCOLO, so rows and XML agree on both.
        xml_ = t::NFCeProc(t::Assinar(t::NFCe(1), "NFe", "infNFe"),
                           t::ProtNFe(t::ChaveNFCe(), 100, 2, QStringLiteral("135250000000001")))
                   .toUtf8();
        Connection c(banco_->Params());
        c.Open();
        // Two payment kinds are needed so a rebuild shows: the coupons start on id 2 and the XML's
        // cash payment leads to id 1.
        c.ExecSQL(
            QStringLiteral("insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, "
                           "FIN_IDPGTO_NFCE) values (1, 'DINHEIRO', 1)"));
        c.ExecSQL(
            QStringLiteral("insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, "
                           "FIN_IDPGTO_NFCE) values (2, 'DEBITO', 4)"));
        // Coupon 1 in March 2025, its payment stored as debit; coupon 2 in April.
        for (const auto& [id, dia] : {std::pair{1, QDate(2025, 3, 10)}, {2, QDate(2025, 4, 2)}}) {
            // Both coupons carry the same key and XML; id and date tell them apart. The discount
            // of 1.5 gives the correction something to clear.
            c.ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                                     "CUF_CANCELADO, CUF_VLRDESCONTO, DFE_MODELO, DFE_CHAVE, "
                                     "DFE_NUMERO, DFE_SERIE, DFE_PROTOCOLO, DFE_STATUS, DFE_XML) "
                                     "values (?, ?, 'N', 1.5, 65, ?, 1, 1, '135250000000001', "
                                     "100, ?)"),
                      {id, QDateTime(dia, QTime(10, 0)), t::ChaveNFCe(), xml_});
            c.ExecSQL(QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, "
                                     "CFF_ITEM, CFF_IDFINALIZADORA, CFF_VALOR) values (?, 1, 2, "
                                     "10)"),
                      {id});
        }
    }
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        // Log and configuration go to the test's temporary folder, away from those of a real
        // installation.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        UsarArquivoConfigINI(pasta_.filePath(QStringLiteral("xmlexport.ini")));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
        opcoes_.DataInicial = QDate(2025, 3, 1);
        opcoes_.DataFinal = QDate(2025, 3, 31);
        opcoes_.NFCe = true;
        opcoes_.ConsultarSemProtocolo = true;
        // The options are handed over by a function that reads the member, so a test can change
        // opcoes_ between two actions and the next action sees it.
        acoes_ = std::make_unique<TAcoesDivergencia>(*conexao_, [this] { return opcoes_; });
        // Counts the calls as well as answering, so a test can tell a refused authorisation from
        // one that was never asked for.
        acoes_->Autorizar = [this] {
            ++autorizacoes_;
            return autorizar_;
        };
        acoes_->Copiar = [this](const QString& s) { copiados_ << s; };
        acoes_->AbrirEndereco = [this](const QString& s) { enderecos_ << s; };
        acoes_->AbrirArquivo = [this](const QString& s) { arquivos_ << s; };
        acoes_->PastaPrograma = pasta_.path();
    }
    // The actions hold a reference to the connection and so go first. The log is closed here
    // because its folder is removed only later, when the members are destroyed.
    void TearDown() override {
        acoes_.reset();
        conexao_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        ServicoMensagensTest::TearDown();
    }
    // First field of the first row as text. Decimals come with a comma, which is why the tests
    // compare with "1,5".
    QString Valor(const char* sql) {
        platform::db::Query q(*conexao_);
        q.Open(QString::fromLatin1(sql));
        return q.Fields(0).AsString();
    }
    // Title plus the first 30 characters of each message, enough to tell the dialogs apart without
    // repeating their full texts.
    QStringList Mensagens() const {
        QStringList r;
        for (const auto& d : janelas_->Dialogos) {
            r << d.Titulo + QStringLiteral(": ") + d.Mensagem.left(30);
        }
        return r;
    }
    // An empty result means nothing was thrown. Other exception types are not caught here, so they
    // fail the test instead of passing for a refusal.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const EExportadorXML& e) {
            return e.Mensagem();
        }
        return QString();
    }
    // The id need not exist: key and XML are the same for every row, so a refusal can only come
    // from the id or the options.
    TLinhaDivergencia Linha(qint64 id) const { return {id, t::ChaveNFCe(), xml_}; }

    static testsupport::BancoTeste* banco_;
    inline static QByteArray xml_;
    QTemporaryDir pasta_;
    std::unique_ptr<Connection> conexao_;
    TOpcoesProcessamento opcoes_;
    std::unique_ptr<TAcoesDivergencia> acoes_;
    bool autorizar_ = true;
    int autorizacoes_ = 0;
    QStringList copiados_, enderecos_, arquivos_;
};
testsupport::BancoTeste* AcoesDivergencia::banco_ = nullptr;

// Each case breaks one condition. Coupon 2 is of 2 April against a period of 1 to 31 March, and id
// 99 has no row; both end in a count of 0 and the same text. The other two untick one option each
// and stop before the query.
TEST_F(AcoesDivergencia, WritingActionsRefuseOutsideThePeriodOrWithoutTheSefazOption) {
    struct Caso {
        const char* nome;
        qint64 id;
        bool nfce, sefaz;
        const char* erro;
    };
    const char* fora = "Registro fora do periodo selecionado; nenhuma alteracao permitida.";
    const char* marque = "Marque Consultar e reconciliar NFC-e na SEFAZ para permitir correcoes.";
    const Caso casos[] = {{"fora_do_periodo", 2, true, true, fora},
                          {"inexistente", 99, true, true, fora},
                          {"sefaz_desmarcada", 1, true, false, marque},
                          {"nfce_desmarcada", 1, false, true, marque}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        opcoes_.NFCe = c.nfce;
        opcoes_.ConsultarSemProtocolo = c.sefaz;
        EXPECT_EQ(Erro([&] { acoes_->CorrigirDesconto(c.id); }), QString::fromLatin1(c.erro));
        EXPECT_EQ(Erro([&] { acoes_->ReconstruirPagamentos(Linha(c.id)); }),
                  QString::fromLatin1(c.erro));
        // The id is assigned before the checks that throw, so a refused action has one too.
        EXPECT_FALSE(acoes_->Execucao().isEmpty());
    }
    EXPECT_EQ(Valor("select CUF_VLRDESCONTO from TBCUPOMFISCAL where CUF_IDCPFISCAL = 1"),
              QStringLiteral("1,5"));
    EXPECT_EQ(Valor("select CUF_VLRDESCONTO from TBCUPOMFISCAL where CUF_IDCPFISCAL = 2"),
              QStringLiteral("1,5"));
    // The precondition comes before the first question, so a refusal leaves no dialog and never
    // asks for authorisation.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(autorizacoes_, 0);
}

TEST_F(AcoesDivergencia, TheDiscountIsZeroedWithoutAQuestion) {
    acoes_->CorrigirDesconto(1);
    EXPECT_EQ(Valor("select CUF_VLRDESCONTO from TBCUPOMFISCAL where CUF_IDCPFISCAL = 1"),
              QStringLiteral("0"));
    // The single dialog is the closing notice; a question would have made it two.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QStringLiteral("Registro de Itens Atualizados com Sucesso!"));
}

TEST_F(AcoesDivergencia, TheRebuildStopsAtEachNoAndAtTheAuthorisationAndRunsAfterBoth) {
    struct Caso {
        const char* nome;
        QList<framework::TModalResult> respostas;
        bool autorizado;
        int perguntas;
        int autorizacoes;
        bool reconstruido;
    };
    // Each case goes one step further than the last. With {mrYes} and a refused authorisation, one
    // question and one authorisation are counted and the second question never appears. The case
    // that rebuilds has to stay last, because the earlier ones expect the stored payment untouched
    // and the database is not reset between them.
    const Caso casos[] = {{"nao_no_primeiro_aviso", {mrNo}, true, 1, 0, false},
                          {"autorizacao_cancelada", {mrYes}, false, 1, 1, false},
                          {"nao_na_confirmacao", {mrYes, mrNo}, true, 2, 1, false},
                          {"sim_sim_e_autorizado", {mrYes, mrYes}, true, 2, 1, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janelas_->Dialogos.clear();
        autorizacoes_ = 0;
        autorizar_ = c.autorizado;
        // Only the questions get a scripted answer; the closing notice of a finished rebuild is a
        // third dialog without one.
        for (const auto r : c.respostas) {
            janelas_->ResponderDialogo(r);
        }
        EXPECT_EQ(acoes_->ReconstruirPagamentos(Linha(1)), c.reconstruido);
        EXPECT_EQ(autorizacoes_, c.autorizacoes);
        QStringList esperado;
        if (c.perguntas >= 1) {
            esperado << QString::fromUtf8("Atenção!: Atenção, antes de prosseguir v");
        }
        if (c.perguntas >= 2) {
            esperado << QString::fromUtf8("Atenção!: Confirma que o XML foi conferi");
        }
        if (c.reconstruido) {
            esperado << QStringLiteral("Aviso: Pagamentos reconstruidos, conf");
        }
        // Comparing the whole list checks order and number together, so an extra dialog fails as
        // well.
        EXPECT_EQ(Mensagens(), esperado) << Mensagens().join('\n').toStdString();
        // The second bound matters when a dialog is missing: EXPECT_EQ above does not end the
        // test, and the index would run past the list.
        for (int i = 0; i < c.perguntas && i < janelas_->Dialogos.size(); ++i) {
            EXPECT_EQ(janelas_->Dialogos[i].Tipo, framework::TTipoMensagem::tmAviso);
        }
        // The stored debit gives way to the XML's cash payment only after the rebuild.
        EXPECT_EQ(Valor("select CFF_IDFINALIZADORA from TBCUPOMFISCALFINALIZADORA where "
                        "CFF_IDCPFISCAL = 1"),
                  c.reconstruido ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

TEST_F(AcoesDivergencia, TheKeyIsCopiedAndTheConfiguredPageOpened) {
    struct Caso {
        const char* nome;
        const char* pagina;
        QList<framework::TModalResult> respostas;
        int perguntas;
        bool aberta;
    };
    // An empty address stands for no configured page: the key is still copied, but no question
    // follows. With a page there is one question, and the answer decides whether it opens.
    const Caso casos[] = {{"sem_pagina", "", {}, 0, false},
                          {"pagina_sim", "https://sefaz.example/nfce/consulta", {mrYes}, 1, true},
                          {"pagina_nao", "https://sefaz.example/nfce/consulta", {mrNo}, 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janelas_->Dialogos.clear();
        copiados_.clear();
        enderecos_.clear();
        ConfigINI().WriteString(QStringLiteral("CONFIG"), QStringLiteral("EnderecoConsultaNFCe"),
                                QString::fromLatin1(c.pagina));
        for (const auto r : c.respostas) {
            janelas_->ResponderDialogo(r);
        }
        TLinhaDivergencia linha = Linha(1);
        // Blanks around the key show that it is trimmed before it reaches the clipboard.
        linha.Chave = QStringLiteral("  ") + linha.Chave + QStringLiteral(" ");
        acoes_->CopiarChave(linha);
        EXPECT_EQ(copiados_, QStringList{t::ChaveNFCe()});
        EXPECT_EQ(janelas_->Dialogos.size(), c.perguntas);
        if (c.perguntas > 0) {
            EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Confirmação"));
        }
        EXPECT_EQ(enderecos_,
                  c.aberta ? QStringList{QString::fromLatin1(c.pagina)} : QStringList{});
    }
}

TEST_F(AcoesDivergencia, TheXMLReplacesAnOlderFileAndGoesToTheOpener) {
    const QString caminho = pasta_.filePath(t::ChaveNFCe() + QStringLiteral("-NFCe.xml"));
    {
        // An existing file forces the removal step, since the new one is created only under a free
        // name.
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo e mais longo que o novo? nao importa");
    }
    EXPECT_EQ(acoes_->AbrirXML(Linha(1)), caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), xml_);
    EXPECT_EQ(arquivos_, QStringList{caminho});

    // A key of another shape names no file; a folder that cannot be written gives the text.
    TLinhaDivergencia fora = Linha(1);
    // Three characters plus 41 of the key make 44, the length of a real key, so the refusal must
    // come from the content and not from the length.
    fora.Chave = QStringLiteral("../") + t::ChaveNFCe().left(41);
    EXPECT_EQ(Erro([&] { acoes_->AbrirXML(fora); }),
              QStringLiteral("Chave invalida para nome de arquivo: ") + fora.Chave);
    // Opening a file does not create missing folders, so the write fails at open. Only the start
    // of the text is compared, because the rest is the system's own error message.
    acoes_->PastaPrograma = pasta_.filePath(QStringLiteral("nao/existe"));
    EXPECT_TRUE(Erro([&] {
                    acoes_->AbrirXML(Linha(1));
                }).startsWith(QStringLiteral("Erro ao criar arquivo XML\r\n\r\n")));
    // Still the one file from the successful call: neither failure reached the opener.
    EXPECT_EQ(arquivos_.size(), 1);
}

}  // namespace
