// The "Distribuição DF-e" window offscreen on a real database, with the NF-e services answered
// by a local HTTPS fake: each situation's rows, the quick search, the command rules, the query
// tab (the hour's question, the pause between pages through the settable waiter), the
// manifestation tab (a confirmation, "Gravar retorno" after a failed store without a second
// request, a key without a conclusive answer blocked), the refresh of one note, archive, the
// DANFE, the XML saved byte for byte, the key copied, the "XML recusado" column and the
// refusals without the edit right.
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manutencao.h"

#include "dfe/util/core/dfe_util.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "purchasing/distribution/core/sessao_nfe_dfe.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/distribution/store/manifestacao_dfe_store.h"
#include "purchasing/distribution/testing/servico_distribuicao_fake_teste.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_consultar.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manifestar.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace purchasing {
namespace {

using namespace teste;
using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
namespace m = mensagens_distribuicao;
namespace mm = mensagens_manifestacao;

// The configured session the program would hand in: the fixture's component.
class SessaoTeste : public ISessaoNFeDFe {
public:
    // Keeps references only: the component and the list of viewed texts belong to the fixture and
    // have to outlive each session.
    SessaoTeste(dfe::nfe::TFxNFe& n, QStringList& vistos) : n_(n), vistos_(vistos) {}
    dfe::nfe::TFxNFe& NFe() override { return n_; }
    void DefinirProgresso(std::function<void(const QString&)>) override {}
    // Records what was asked to be shown and accepts only text containing an "<infNFe" element.
    // Row D's "<nfeProc>x</nfeProc>" is therefore refused, which drives the "could not read"
    // message.
    bool VisualizarDANFE(const QString& XML) override {
        vistos_ << XML;
        return XML.contains(QStringLiteral("<infNFe"));
    }

private:
    dfe::nfe::TFxNFe& n_;
    QStringList& vistos_;
};

// One starting row of TB_DOCDFE in short form. SetUp expands it, deriving number, CNPJ and
// supplier name from nsu and chave, so changing those two also changes what the searches find.
struct TLinha {
    const char* chave;
    int nsu;
    const char* situacao;
    const char* manifestado;  // nullptr: NULL
    const char* importado;
    bool xml;
    int cstat;         // 0: none
    const char* tipo;  // event code in MANIF_XML, or nullptr
};

// The rows every test starts from; A-J, newest NSU last.
const TLinha kLinhas[] = {
    {"A", 1, "A", "N", "N", false, 0, nullptr},
    {"B", 2, "A", "S", "N", false, 135, "210210"},   // awareness accepted
    {"C", 3, "A", "S", "N", false, 135, "210200"},   // confirmed, XML not yet
    {"D", 4, "A", "S", "N", true, 9999, nullptr},    // full XML, manifested elsewhere
    {"E", 5, "C", "N", "N", false, 0, nullptr},      // cancelled
    {"F", 6, "D", "N", "N", false, 0, nullptr},      // denied
    {"G", 7, "X", "N", "N", true, 0, nullptr},       // archived
    {"H", 8, "A", "S", "S", true, 135, "210200"},    // imported
    {"I", 9, "A", nullptr, "N", false, 0, nullptr},  // MANIFESTADO NULL
};

// Gives each test a fresh set of rows, scripted dialog answers, a controllable clock and a counted
// session factory. Tests change resposta and agora on the way to steer the next click.
class DistribuicaoDFeJanelaTest : public ServicoDistribuicaoFake {
protected:
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        // Fixes the local time zone so that the times written and compared do not depend on the
        // machine.
        qputenv("TZ", "America/Sao_Paulo");
        PrepararServicos();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // Confirmations get whatever resposta holds at that moment; every other dialog is answered
        // with OK. A test can switch from No to Yes between two clicks without replacing the
        // handler.
        exibidor->AoExibirDialogo = [this](const framework::TPedidoDialogo& p) {
            return p.Tipo == framework::TTipoMensagem::tmConfirmar ? resposta : framework::mrOk;
        };
        framework::TMensagemControl::DefinirExibidor(exibidor);
        b.Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
        b.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UF, EMP_CNPJCPF) "
            "values (1, 'LOJA', 'SP', '11.222.333/0001-81') matching (EMP_IDEMPRESA)");
        for (const TLinha& l : kLinhas) {
            // Only rows with an event code get a MANIF_XML. The code in it is what separates B,
            // with 210210, from C, with 210200, since both carry status 135.
            const QString xml = l.tipo ? QStringLiteral(
                                             "<procEventoNFe><tpEvento>%1</tpEvento>"
                                             "</procEventoNFe>")
                                             .arg(QLatin1String(l.tipo))
                                       : QString();
            // The searches rely on these derived values: NSU 3 gives number 103, NSU 4 gives CNPJ
            // 11222333000184, and letter E gives "FORNECEDOR E".
            b.Exec(
                "insert into TB_DOCDFE (DOCCHAVE, NSU, SITUACAO, MANIFESTADO, IMPORTADO, NUMERO, "
                "CNPJCPF, RAZAOSOCIAL, DOCXML, MANIF_CSTAT, MANIF_XML) values (?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?)",
                {Chave(l.chave), l.nsu, l.situacao,
                 l.manifestado ? QVariant(l.manifestado) : QVariant(), l.importado, 100 + l.nsu,
                 QStringLiteral("1122233300018%1").arg(l.nsu),
                 QStringLiteral("FORNECEDOR %1").arg(QLatin1String(l.chave)),
                 l.xml ? QVariant(QByteArray("<nfeProc>x</nfeProc>")) : QVariant(),
                 l.cstat ? QVariant(l.cstat) : QVariant(),
                 xml.isEmpty() ? QVariant() : QVariant(xml.toUtf8())});
        }
        // Every session wraps the same fixture component, and the counter lets a test prove that a
        // refused command did not even create one.
        DefinirFabricaSessaoNFeDFe([this] {
            ++sessoes;
            return std::make_unique<SessaoTeste>(nfe_, vistos);
        });
        // The clock returns the fixture's agora, and the waiter records the milliseconds without
        // sleeping, so pauses can be checked in a fast test.
        DefinirRelogioDistribuicao([this] { return agora; }, [this](int ms) { esperas << ms; });
    }
    // The factory, clock and hooks are global and hold lambdas that capture this fixture or a
    // test's locals, so they are emptied before those objects go away.
    void TearDown() override {
        DefinirFabricaSessaoNFeDFe({});
        DefinirRelogioDistribuicao({}, {});
        TfrmDistribuicaoDFeManutencao::DefinirEscolhaArquivo({});
        TfrmDistribuicaoDFeManutencao::DefinirVisualizacaoDanfe({});
        ServicoDistribuicaoFake::TearDown();
    }
    // The key of a row letter: a valid key numbered by the letter.
    static QString Chave(const char* letra) {
        // The letter's character code is passed as one of the inputs, 65 for "A" and 68 for "D",
        // so each letter has its own key. The result is the same at every call, so keys can be
        // rebuilt for comparison and need not be stored.
        return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 55,
                                           12345678, 1, int(letra[0]), QDate(2026, 3, 2));
    }
    std::unique_ptr<TfrmDistribuicaoDFeManutencao> Janela(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        auto j = std::make_unique<TfrmDistribuicaoDFeManutencao>();
        // Has to come before Abrir, which already queries the database through this definition.
        j->DefinirDefinicao(b.Definicao());
        j->Abrir(p, true);
        j->resize(1366, 700);
        // The window is really shown because some tests check isVisible, which is false for any
        // child of a hidden window.
        j->show();
        return j;
    }
    // The letters listed, in order.
    QStringList Letras(const TfrmDistribuicaoDFeManutencao& j) {
        // Translates listed keys back to row letters so expectations stay readable. A key that
        // belongs to no starting row is kept whole and shows up as such in a failure.
        QStringList r;
        for (int i = 0; i < j.Lista.RecordCount(); ++i) {
            const QString c = j.Lista.ValueAt(i, j.Lista.FieldIndex("DOCCHAVE")).toString();
            QString letra = c;
            for (const TLinha& l : kLinhas)
                if (Chave(l.chave) == c)
                    letra = QLatin1String(l.chave);
            r << letra;
        }
        return r;
    }
    void Focar(TfrmDistribuicaoDFeManutencao& j, const QString& chave) {
        // A fatal assertion in a helper leaves only the helper: the test records the failure but
        // carries on with the old focus.
        ASSERT_TRUE(j.Lista.Locate({"DOCCHAVE"}, {chave})) << chave.toStdString();
        // Locate moves the record in Lista directly, so the command rules are recalculated here
        // without relying on the grid's focus signal.
        j.AtualizarAcoes();
    }
    QString UltimaMensagem() const {
        // An empty result means that no dialog was shown, so the helper can be used before the
        // first one.
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }
    // Reads the database and not the list, which proves a change was stored. The column name is
    // pasted into the statement because only values can be bound as parameters.
    QString Coluna(const char* coluna, const QString& chave) {
        return b.Texto(QStringLiteral("select %1 from TB_DOCDFE where DOCCHAVE = ?")
                           .arg(QLatin1String(coluna)),
                       {chave});
    }

    BancoCompras b{QStringLiteral("DistribuicaoJanelaTeste")};
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    framework::TModalResult resposta = framework::mrYes;
    QDateTime agora = QDateTime(QDate(2027, 3, 10), QTime(10, 0));
    QList<int> esperas;
    QStringList vistos;
    int sessoes = 0;
};

// Covers the initial filter, every situation of the panel and the way the quick text and the
// separate fields narrow the list.
TEST_F(DistribuicaoDFeJanelaTest, EachSituationListsItsRowsAndTheQuickSearchMatches) {
    auto j = Janela();
    EXPECT_EQ(j->windowTitle(), m::kTituloDistribuicao);
    EXPECT_EQ(j->SituacaoAtual(), 5);
    EXPECT_EQ(Letras(*j), (QStringList{"F", "E", "B", "A"}))
        << "no conclusive manifestation, not archived, newest NSU first";
    EXPECT_FALSE(j->cad_Novo->isVisible());

    // The rows are told apart by combinations: "4" lists B and C but not D and H, which have their
    // XML, and "6" needs an XML not yet imported, so only D fits. "x" is not a number and falls
    // back to 0, so it must list the same as "0".
    struct Caso {
        const char* situacao;
        QStringList letras;
    } casos[] = {
        {"0", {"I", "H", "G", "F", "E", "D", "C", "B", "A"}},
        {"1", {"I", "H", "D", "C", "B", "A"}},
        {"2", {"E"}},
        {"3", {"F"}},
        {"4", {"C", "B"}},
        {"5", {"F", "E", "B", "A"}},
        {"6", {"D"}},
        {"7", {"H"}},
        {"8", {"H", "D"}},
        {"9", {"G"}},
        {"x", {"I", "H", "G", "F", "E", "D", "C", "B", "A"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        // The situation is the fifth value, index 4, matching the order in which Abrir declares
        // the search fields.
        j->FiltrarDocumentos({}, {{}, {}, {}, {}, QLatin1String(c.situacao)});
        EXPECT_EQ(Letras(*j), c.letras);
    }
    // The quick text: the exact key, the exact number, part of the CNPJ or of the name.
    struct Busca {
        // Key and number must match whole: the first 40 characters of C's key find nothing, and
        // neither does "10", although the numbers run from 101 to 109. CNPJ and name match on a
        // part: "3000184" is the end of D's CNPJ, and "NECEDOR E" occurs only in E's name.
        QString texto;
        QStringList letras;
    } buscas[] = {{Chave("C"), {"C"}},
                  {Chave("C").left(40), {}},
                  {"103", {"C"}},
                  {"10", {}},
                  {"300018"
                   "4",
                   {"D"}},
                  {"NECEDOR E", {"E"}},
                  {"FORNECEDOR", {"I", "H", "G", "F", "E", "D", "C", "B", "A"}}};
    for (const Busca& s : buscas) {
        SCOPED_TRACE(s.texto.toStdString());
        j->FiltrarDocumentos(s.texto, {{}, {}, {}, {}, QStringLiteral("0")});
        EXPECT_EQ(Letras(*j), s.letras);
    }
    // An empty situation means 0, which is why D is found although the initial filter leaves it
    // out.
    j->FiltrarDocumentos({}, {Chave("D"), {}, {}, {}, {}});
    EXPECT_EQ(Letras(*j), QStringList{"D"});
    // Filled fields are combined: number 108 and a name containing "DOR H" both have to hold, and
    // H satisfies both.
    j->FiltrarDocumentos({}, {{}, QStringLiteral("108"), {}, QStringLiteral("DOR H"), {}});
    EXPECT_EQ(Letras(*j), QStringList{"H"});
}

TEST_F(DistribuicaoDFeJanelaTest, TheCommandsFollowTheFocusedRow) {
    auto j = Janela();
    j->FiltrarDocumentos({}, {{}, {}, {}, {}, QStringLiteral("0")});
    struct Caso {
        const char* letra;
        bool manifestar, arquivar, atualizar, xml;
    } casos[] = {
        {"A", true, true, false, false}, {"B", true, true, true, false},
        {"C", false, true, true, false}, {"D", false, true, false, true},
        {"G", true, false, false, true}, {"I", false, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.letra);
        Focar(*j, Chave(c.letra));
        EXPECT_EQ(j->btnManifestarOperacao->isEnabled(), c.manifestar);
        EXPECT_EQ(j->btnArquivarDFe->isEnabled(), c.arquivar);
        EXPECT_EQ(j->btnConsultarPorChave->isEnabled(), c.atualizar);
        EXPECT_EQ(j->btnVisualizar->isEnabled(), c.xml);
        EXPECT_EQ(j->BtnSalvarXML->isEnabled(), c.xml);
        EXPECT_TRUE(j->btnCopiarChaveAcesso->isEnabled());
    }
    // A text that matches nothing empties the list. Commands that act on a row must go off, while
    // the query stays available.
    j->FiltrarDocumentos(QStringLiteral("nada"), {{}, {}, {}, {}, {}});
    EXPECT_FALSE(j->btnCopiarChaveAcesso->isEnabled()) << "no row";
    EXPECT_FALSE(j->btnManifestarOperacao->isEnabled());
    EXPECT_TRUE(j->btnConsultarNotasFiscaisConta->isEnabled());
}

TEST_F(DistribuicaoDFeJanelaTest, TheQueryTabAsksWithinTheHourPausesBetweenPagesAndReloads) {
    // The last query is set to 09:50 and the fixture's clock says 10:00, so ten minutes of the
    // hour have passed and the question has to name the remaining 50.
    b.Exec("update TB_NFELETRONICA_CFG set DFE_ULTIMO_NSU = 9, DFE_DTHR_ULTIMA = ?",
           {QDateTime(QDate(2027, 3, 10), QTime(9, 50))});
    QString chave;
    const QString nota = Nota(46, chave);
    auto j = Janela();
    j->btnConsultarNotasFiscaisConta->trigger();
    TfrmDistribuicaoDFeConsultar* aba = j->EditorConsulta();
    ASSERT_TRUE(aba);
    EXPECT_EQ(aba->edtUltimoNSU->value(), 9);
    EXPECT_EQ(aba->btConfirma->text(), "Consultar");

    // Ten minutes after a complete query: the question names 50 minutes; No stops.
    resposta = framework::mrNo;
    aba->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(),
              m::kPerguntaIntervalo.arg(QStringLiteral("10/03/2027 09:50")).arg(50));
    // The refusal comes before any network traffic: the fake service must not have seen a request.
    EXPECT_TRUE(srv_->Pedidos().empty());
    EXPECT_EQ(j->EditorConsulta(), aba) << "the tab stays";

    resposta = framework::mrYes;
    // The first page ends at NSU 11 of 12, so a second request must follow; the second ends at 12
    // of 12 and stops the loop. Two summaries and one full note arrive in all.
    Responder({RetDist(138, 11, 12,
                       DocZip(10, "resNFe_v1.01.xsd", ResumoDe(Chave("K"))) +
                           DocZip(11, "resNFe_v1.01.xsd", ResumoDe(Chave("L")))),
               RetDist(138, 12, 12, DocZip(12, "procNFe_v4.00.xsd", nota))});
    aba->btConfirma->click();
    EXPECT_EQ(srv_->Pedidos().size(), 2u);
    EXPECT_EQ(esperas, QList<int>{3000}) << "one pause, between the two pages";
    EXPECT_EQ(UltimaMensagem(), m::kSemMaisDocumentos) << UltimaMensagem().toStdString();
    EXPECT_FALSE(j->EditorConsulta()) << "closed after a complete query";
    // The last NSU reached is stored, so the next query goes on from 12.
    EXPECT_EQ(LerControleDistribuicao(b.Definicao()).UltimoNSU, 12);
    j->FiltrarDocumentos({}, {{}, {}, {}, {}, QStringLiteral("0")});
    // The nine starting rows plus the three documents received.
    EXPECT_EQ(j->Lista.RecordCount(), 12) << "reloaded with the new notes";

    // An hour later nothing is asked; a refusal keeps the tab with the NSU reached.
    agora = agora.addSecs(3600);
    // The count taken here lets the test demand exactly one more dialog, the error itself, and so
    // proves that the hour question did not come up.
    const int antes = int(exibidor->Dialogos.size());
    j->btnConsultarNotasFiscaisConta->trigger();
    // The tab has to be fetched again, since the earlier one was ended by the complete query.
    aba = j->EditorConsulta();
    ASSERT_TRUE(aba);
    Responder({RetDist(656, 0, 0, {})});
    aba->btConfirma->click();
    ASSERT_EQ(exibidor->Dialogos.size(), antes + 1);
    // The NF-e library refuses a status other than 137/138 with the service's reason.
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Documento(s) localizado(s)"));
    EXPECT_TRUE(aba->btConfirma->isEnabled()) << "the buttons back after the refusal";
    // Cancelling runs FecharConsulta, which clears the window's pointer to the tab.
    aba->btCancela->click();
    EXPECT_FALSE(j->EditorConsulta());
}

// A document the library refuses on its own (20 MB, past the 16 MB cap; invalid Base64) is
// listed on the tab and in the closing message with its NSU and reason; the summaries beside
// it are stored and the next query asks past it.
TEST_F(DistribuicaoDFeJanelaTest, ARefusedDocumentIsShownWithItsNSUAndTheQueryGoesPastIt) {
    // An XML comment of 1048583 characters: 1 MiB of filler plus the seven of its delimiters. It
    // makes a summary large without changing its data.
    const QString mega = "<!--" + QString(1024 * 1024, 'x') + "-->";
    // One copy of the filler stays well under the limit, while twenty make 20971660 bytes and pass
    // 16777216.
    const auto resumo = [&](const char* letra, int megas) {
        return ResumoDe(Chave(letra), letra)
            .replace("</resNFe>", mega.repeated(megas) + "</resNFe>");
    };
    struct Caso {
        const char* nome;
        QString meio;
        QString recusa;
    } casos[] = {
        {"20 MB", DocZip(11, "resNFe_v1.01.xsd", resumo("L", 20)),
         QString::fromUtf8("Falha ao descompactar o documento do NSU 000000000000011: O conteúdo "
                           "descompactado excede o limite de 16777216 bytes.")},
        {"Base64",
         QStringLiteral("<docZip NSU=\"000000000000011\" schema=\"resNFe_v1.01.xsd\">H4sI@@@@"
                        "</docZip>"),
         QString::fromUtf8("Conteúdo Base64 inválido no documento do NSU 000000000000011")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts again from NSU 9. The null time of the last query avoids the hour
        // question, which would otherwise follow the previous case's run.
        b.Exec("update TB_NFELETRONICA_CFG set DFE_ULTIMO_NSU = 9, DFE_DTHR_ULTIMA = null");
        b.Exec("delete from TB_DOCDFE where NSU > 9");
        // The service's request list keeps growing across the cases, so the checks are relative to
        // this count.
        const std::size_t antes = srv_->Pedidos().size();
        auto j = Janela();
        j->btnConsultarNotasFiscaisConta->trigger();
        TfrmDistribuicaoDFeConsultar* aba = j->EditorConsulta();
        ASSERT_TRUE(aba);
        // The bad document, NSU 11, sits between two good ones to show that neither the one before
        // nor the one after is lost. The page ends at 12 of 13, which forces a second request.
        Responder({RetDist(138, 12, 13,
                           DocZip(10, "resNFe_v1.01.xsd", resumo("K", 1)) + c.meio +
                               DocZip(12, "resNFe_v1.01.xsd", resumo("M", 1))),
                   RetDist(138, 13, 13, DocZip(13, "resNFe_v1.01.xsd", ResumoDe(Chave("N"))))});
        aba->btConfirma->click();
        ASSERT_EQ(srv_->Pedidos().size(), antes + 2);
        // Index antes + 1 is the second request of this case. It must ask from 12, the end of the
        // first page, and not from the refused 11.
        EXPECT_TRUE(Pedido(antes + 1).contains("<ultNSU>000000000000012</ultNSU>")) << "past it";
        EXPECT_EQ(UltimaMensagem(),
                  m::kSemMaisDocumentos + "\r\n\r\n" + m::kDocumentosRecusados.arg(c.recusa))
            << UltimaMensagem().toStdString();
        EXPECT_EQ(Coluna("NSU", Chave("K")), "10");
        EXPECT_EQ(Coluna("NSU", Chave("M")), "12");
        EXPECT_EQ(Coluna("NSU", Chave("N")), "13");
        // K, M and N are stored; the refused L leaves no row.
        EXPECT_EQ(b.Inteiro("select count(*) from TB_DOCDFE where NSU > 9"), 3) << "L not stored";
        // The stored position reaches 13 although 11 was refused, so that document does not hold
        // up later queries.
        EXPECT_EQ(LerControleDistribuicao(b.Definicao()).UltimoNSU, 13);
    }
}

// Follows one window through four outcomes: a manifestation given up, an answer that cannot be
// stored, the same answer stored later, and a request left without a conclusive answer.
TEST_F(DistribuicaoDFeJanelaTest, TheManifestationTabSendsOnceAndStoresTheHeldAnswer) {
    auto j = Janela();
    // B has accepted awareness: only the three conclusive kinds.
    Focar(*j, Chave("B"));
    j->btnManifestarOperacao->trigger();
    TfrmDistribuicaoDFeManifestar* aba = j->EditorManifestacao();
    ASSERT_TRUE(aba);
    EXPECT_EQ(aba->edtChaveAcesso->text(), Chave("B"));
    EXPECT_EQ(aba->edtUF->text(), "SP");
    EXPECT_FALSE(aba->Item(1)) << "no awareness";
    EXPECT_TRUE(aba->Item(0)->isChecked());
    // This kind is the one that asks for a justification, so its edit box has to appear once it is
    // selected.
    aba->Item(3)->setChecked(true);
    EXPECT_TRUE(aba->edtJustificativa->isVisible());
    aba->edtJustificativa->setText(QStringLiteral("  QUATORZE CHAR  "));
    aba->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), mm::kJustificativa) << "14 characters after trimming";
    EXPECT_TRUE(srv_->Pedidos().empty());
    // These 15 characters pass the length check, so the confirmation question comes up; answering
    // No must still send nothing.
    aba->edtJustificativa->setText(QStringLiteral("QUINZE CARACTER"));
    resposta = framework::mrNo;
    aba->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Confirma a manifestação do documento como: \"Operação não "
                                "Realizada\"?"));
    EXPECT_TRUE(srv_->Pedidos().empty());
    // Cancelling passes through GuardarSessaoPendente, which ignores a session in which no request
    // was made.
    aba->btCancela->click();
    EXPECT_TRUE(j->ManifestacoesPendentes().isEmpty()) << "nothing sent: nothing kept";

    // A confirms; the row disappears between sending and storing.
    resposta = framework::mrYes;
    Focar(*j, Chave("A"));
    j->btnManifestarOperacao->trigger();
    aba = j->EditorManifestacao();
    ASSERT_TRUE(aba);
    // The service will accept the event with status 135, so the failure that follows comes from
    // storing and not from sending.
    srv_->ResponderEnvelope(LoteEventos(ResultadoEvento(Chave("A"), "210200", 135)));
    // Renaming the key after the tab opened makes the update find no row, which simulates a failed
    // store.
    b.Exec("update TB_DOCDFE set DOCCHAVE = 'X' where DOCCHAVE = ?", {Chave("A")});
    aba->btConfirma->click();
    EXPECT_TRUE(UltimaMensagem().startsWith(mm::kRetornoRecebido + mm::kErroGravacao))
        << UltimaMensagem().toStdString();
    EXPECT_TRUE(UltimaMensagem().contains(mm::kDocumentoAusente));
    EXPECT_EQ(aba->btConfirma->text(), "Gravar retorno");
    // The answer belongs to the kind already sent, so the choice must not change between sending
    // and storing.
    EXPECT_FALSE(aba->rgpTipoManifestacao->isEnabled());
    aba->btCancela->click();
    ASSERT_TRUE(j->ManifestacoesPendentes().contains(Chave("A")));

    // Reopened: "Gravar retorno" stores without a second request.
    b.Exec("update TB_DOCDFE set DOCCHAVE = ? where DOCCHAVE = 'X'", {Chave("A")});
    // The row has its real key back, and the list is read again before it is focused.
    j->AtualizarLista();
    Focar(*j, Chave("A"));
    j->btnManifestarOperacao->trigger();
    aba = j->EditorManifestacao();
    ASSERT_TRUE(aba);
    EXPECT_EQ(aba->btConfirma->text(), "Gravar retorno");
    // The count before the click is compared with the count after it, to show that the held answer
    // is stored without contacting the service again.
    const int pedidos = int(srv_->Pedidos().size());
    aba->btConfirma->click();
    EXPECT_EQ(int(srv_->Pedidos().size()), pedidos) << "no second request";
    EXPECT_EQ(UltimaMensagem(), mm::kRegistrada);
    EXPECT_FALSE(j->EditorManifestacao());
    EXPECT_TRUE(j->ManifestacoesPendentes().isEmpty());
    EXPECT_EQ(Coluna("MANIFESTADO", Chave("A")), "S");
    EXPECT_EQ(Coluna("MANIF_CSTAT", Chave("A")), "135");

    // E gets no conclusive answer: blocked while the window lives.
    Focar(*j, Chave("E"));
    j->btnManifestarOperacao->trigger();
    aba = j->EditorManifestacao();
    ASSERT_TRUE(aba);
    // The batch comes back with no event result for the key, so it cannot be known whether the
    // manifestation was registered.
    srv_->ResponderEnvelope(LoteEventos(""));
    aba->btConfirma->click();
    EXPECT_TRUE(UltimaMensagem().startsWith(m::kConfiraSEFAZ)) << UltimaMensagem().toStdString();
    EXPECT_FALSE(aba->btConfirma->isEnabled());
    aba->btCancela->click();
    // E is still "N" in the database, so its command is enabled again. The refusal below must
    // therefore come from the session the window kept.
    Focar(*j, Chave("E"));
    j->btnManifestarOperacao->trigger();
    EXPECT_FALSE(j->EditorManifestacao());
    EXPECT_EQ(UltimaMensagem(), m::kConfiraSEFAZ);
}

TEST_F(DistribuicaoDFeJanelaTest, RefreshArchiveViewSaveCopyAndTheRefusedXmlColumn) {
    QTemporaryDir pasta;
    // C, confirmed, gets its XML from the refresh.
    QString chave;
    // Nota builds a note and fills in its key. Row C then takes that key, so the document returned
    // by the refresh belongs to the focused row.
    const QString nota = Nota(47, chave);
    b.Exec("update TB_DOCDFE set DOCCHAVE = ? where DOCCHAVE = ?", {chave, Chave("C")});
    auto j = Janela();
    j->FiltrarDocumentos({}, {{}, {}, {}, {}, QStringLiteral("4")});
    Focar(*j, chave);
    // The first answer has no documents, which must produce the "try later" message and leave the
    // row as it was.
    Responder({RetDist(137, 3, 3, {})});
    j->btnConsultarPorChave->trigger();
    EXPECT_EQ(UltimaMensagem(), m::kNenhumXML);
    Responder({RetDist(138, 3, 3, DocZip(3, "procNFe_v4.00.xsd", nota))});
    j->btnConsultarPorChave->trigger();
    // Filter "4" leaves out notes with an XML, so the reload after a successful refresh no longer
    // lists this one.
    EXPECT_FALSE(j->Lista.Locate({"DOCCHAVE"}, {chave})) << "no longer waiting for its XML";
    j->FiltrarDocumentos(chave, {{}, {}, {}, {}, QStringLiteral("0")});
    Focar(*j, chave);
    EXPECT_TRUE(j->btnVisualizar->isEnabled());

    // View and save: the stored bytes, in a file named by the key.
    j->btnVisualizar->trigger();
    ASSERT_EQ(vistos.size(), 1);
    // The accented name checks that the stored bytes were decoded properly into the text passed to
    // the session.
    EXPECT_TRUE(vistos[0].contains(QString::fromUtf8("FORNECEDOR AÇÚCAR")));
    QString sugerido;
    // Stands in for the save dialog: it notes the suggested name and answers with a path inside
    // the temporary folder.
    TfrmDistribuicaoDFeManutencao::DefinirEscolhaArquivo([&](QWidget*, const QString& s) {
        sugerido = s;
        return pasta.filePath(s);
    });
    j->BtnSalvarXML->trigger();
    EXPECT_EQ(sugerido, chave + "-nfe.xml");
    QFile f(pasta.filePath(sugerido));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared with the database column itself, so any re-encoding on the way to the file would
    // fail here.
    EXPECT_EQ(f.readAll(),
              b.Scalar("select DOCXML from TB_DOCDFE where DOCCHAVE = ?", {chave}).toByteArray())
        << "byte for byte";
    EXPECT_EQ(UltimaMensagem(), m::kArquivoSalvo.arg(pasta.filePath(sugerido)));

    // A row whose XML cannot be read as a note.
    j->FiltrarDocumentos(Chave("D"), {{}, {}, {}, {}, QStringLiteral("0")});
    Focar(*j, Chave("D"));
    // With no viewer installed, the test session gets D's text, finds no "<infNFe" in it and
    // returns false.
    j->btnVisualizar->trigger();
    EXPECT_EQ(UltimaMensagem(), m::kNaoLeuNota);

    // The program's viewer, when handed in, gets the stored bytes and its refusal is shown.
    QByteArray visto;
    // Installed, this hook takes precedence over the session. It throws to check that the handler
    // shows the viewer's message.
    TfrmDistribuicaoDFeManutencao::DefinirVisualizacaoDanfe([&](QWidget*, const QByteArray& x) {
        visto = x;
        throw platform::base::EErro(m::kNaoLeuNota);
    });
    j->btnVisualizar->trigger();
    EXPECT_EQ(visto, QByteArray("<nfeProc>x</nfeProc>"));
    EXPECT_EQ(UltimaMensagem(), m::kNaoLeuNota);
    // The hook captures the local visto by reference, so it is removed as soon as its check is
    // done.
    TfrmDistribuicaoDFeManutencao::DefinirVisualizacaoDanfe({});

    // Copy the key.
    j->btnCopiarChaveAcesso->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Chave("D"));
    EXPECT_EQ(UltimaMensagem(), m::kChaveCopiada);

    // Archive: gone from 5, 6 and 8, and kept archived by a later page.
    resposta = framework::mrNo;
    // Answering No must leave the situation at "A".
    j->btnArquivarDFe->trigger();
    EXPECT_EQ(Coluna("SITUACAO", Chave("D")), "A");
    resposta = framework::mrYes;
    j->btnArquivarDFe->trigger();
    // The last dialog is still the question itself: a successful archive adds no message of its
    // own.
    EXPECT_EQ(UltimaMensagem(), m::kConfirmaArquivamento);
    EXPECT_EQ(Coluna("SITUACAO", Chave("D")), "X");
    // The same key arrives again with a newer NSU and the situation "C". The filters below show
    // that the row remains archived.
    TDocumentoDistribuidoDFe d;
    d.Chave = Chave("D");
    d.NSU = 20;
    d.Situacao = QStringLiteral("C");
    GravarPaginaDistribuicao({d}, 20, true, b.Definicao());
    for (const char* s : {"5", "6", "8"}) {
        j->FiltrarDocumentos({}, {{}, {}, {}, {}, QLatin1String(s)});
        EXPECT_FALSE(j->Lista.Locate({"DOCCHAVE"}, {Chave("D")})) << s;
    }
    j->FiltrarDocumentos({}, {{}, {}, {}, {}, QStringLiteral("9")});
    EXPECT_TRUE(j->Lista.Locate({"DOCCHAVE"}, {Chave("D")}));

    // The refused XML's reason in the last column.
    b.Exec(
        "update TB_DOCDFE set DOCXML_RECUSA = 'XML não conferido: assinatura' where DOCCHAVE "
        "= ?",
        {Chave("A")});
    j->FiltrarDocumentos({}, {{}, {}, {}, {}, QStringLiteral("0")});
    ASSERT_TRUE(j->Lista.Locate({"DOCCHAVE"}, {Chave("A")}));
    EXPECT_EQ(j->Lista.Value("DOCXML_RECUSA").toString(),
              QString::fromUtf8("XML não conferido: assinatura"));
    // Checks the header at the last position, so a column added after this one in the grid's list
    // would have to be reflected here.
    const auto* modelo = j->gridDados->Modelo();
    ASSERT_TRUE(modelo);
    EXPECT_EQ(modelo->headerData(modelo->columnCount() - 1, Qt::Horizontal).toString(),
              "XML recusado");
}

TEST_F(DistribuicaoDFeJanelaTest, WithoutTheEditRightNothingIsSentChangedOrArchived) {
    // The right to include alone is not enough; the commands below ask for the right to edit.
    auto j = Janela({TAcaoCadastroSimples::csIncluir});
    // A is "N" and not archived, so all three commands are enabled and each refusal comes from the
    // permission check, not from a disabled action.
    Focar(*j, Chave("A"));
    struct Caso {
        const char* nome;
        QAction* acao;
    } casos[] = {{"query", j->btnConsultarNotasFiscaisConta},
                 {"manifestation", j->btnManifestarOperacao},
                 {"archive", j->btnArquivarDFe}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied for each command, so the message checked cannot be one left by the previous
        // case.
        exibidor->Dialogos.clear();
        c.acao->trigger();
        EXPECT_EQ(UltimaMensagem(), m::kSemPermissao);
        EXPECT_FALSE(j->EditorConsulta());
        EXPECT_FALSE(j->EditorManifestacao());
    }
    // Refresh needs a manifested note without XML. On A it would be disabled, and the permission
    // check would not be reached.
    Focar(*j, Chave("B"));
    j->btnConsultarPorChave->trigger();
    EXPECT_EQ(UltimaMensagem(), m::kSemPermissao);
    EXPECT_EQ(Coluna("SITUACAO", Chave("A")), "A");
    // Neither the database nor the service was touched, and the next check shows that no session
    // was created either.
    EXPECT_TRUE(srv_->Pedidos().empty());
    EXPECT_EQ(sessoes, 0);

    // Without the program's NF-e session the query says it is not available yet.
    DefinirFabricaSessaoNFeDFe({});
    // This window has all rights, so the tab opens as usual; only confirming needs the session
    // whose factory was just removed.
    auto k = Janela();
    k->btnConsultarNotasFiscaisConta->trigger();
    ASSERT_TRUE(k->EditorConsulta());
    k->EditorConsulta()->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), m::kServicoIndisponivel);
}

}  // namespace
}  // namespace purchasing
