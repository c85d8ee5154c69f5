// The MDF-e list tab offscreen at 1366x768 on Firebird, with the authority's SOAP fake on
// 127.0.0.1: the caption, toolbar and columns; the period and the number search; the commands'
// state and the rights checked again where a command runs; delete and copy; the send
// (authorised, refused, no answer and the query's re-send); the cancellation deadline, the
// cancellation with its automatic query; the DAMDFE and the XML files.
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/servico_teste.h"
#include "platform/net/decompression.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/emission/store/dm_mdfe.h"
#include "transport/mdfe/emission/store/retornos_mdfe.h"
#include "transport/mdfe/emission/store/testing/soap_mdfe_teste.h"
#include "transport/mdfe/emission/ui/frm_mdfe_eventos.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"
#include "transport/mdfe/telas/testing/telas_mdfe_teste.h"
#include "transport/testing/soap_teste.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace transport {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
using namespace mdfe;
namespace t = textos_lista_mdfe;
namespace soap_mdfe = ::transport::teste::soap_mdfe;
using namespace soap_mdfe;

// Each test runs the real list tab against a test database, with its surroundings replaced:
// janelas_ records the dialogs and answers them, srv_ plays the authority, dir_ receives the
// files. SetUp installs the replacements before a list exists. A test then inserts manifests,
// opens the list, scripts the server and queues the dialog answers, and only then runs a command.
// Its result is read from three places: the dialogs, the TBMDFE row and the list's own current
// row.
class FrmMDFeManutencaoTest : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        platform::report::testing::EnsureApplication();
        ASSERT_TRUE(dir_.isValid());
        soap_mdfe::PrepararBase(banco, {{3550308, "SAO PAULO", "SP"}, {4106902, "CURITIBA", "PR"}});
        // A module created through this factory carries the hook, so its configuration is turned
        // to the fake server and the temporary folder as soon as it is made. This reaches the
        // module a list creates for itself, which a test could not configure beforehand.
        DefinirFabricaModuloMDFe([this] {
            auto m = std::make_unique<TdMDFe>();
            m->AposConfigurar = [this](TFxMDFe& c) { Apontar(c); };
            return m;
        });
        TfrmMDFeManutencao::TServicos s;
        // Stands in for the folder dialog: no window opens, the caption is kept for the checks and
        // pasta_ is read at the moment of the call.
        s.EscolherPasta = [this](const QString& titulo) {
            titulosPasta_ << titulo;
            return pasta_;
        };
        // While agora_ is invalid, as it starts, the real clock answers. A test that sets it moves
        // the cancellation deadline without touching the manifest's own dates.
        s.Agora = [this] { return agora_.isValid() ? agora_ : QDateTime::currentDateTime(); };
        // Zero removes the five-second pause but not the deferral: the automatic query still waits
        // for the event loop, so a test can observe the waiting state before it lets events run.
        s.EsperaConsultaMs = 0;
        TfrmMDFeManutencao::DefinirServicos(s);
        pasta_ = dir_.path() + "/saida";
        QDir().mkpath(pasta_);
    }
    // The services and the factory are kept outside the fixture and their lambdas capture this.
    // Both are reset here, because a list or module created later would otherwise call into a
    // destroyed fixture.
    void TearDown() override {
        TfrmMDFeManutencao::DefinirServicos({});
        DefinirFabricaModuloMDFe({});
        ServicoMensagensTest::TearDown();
    }
    void Apontar(TFxMDFe& c) {
        soap_mdfe::Apontar(c, srv_, dir_.path(), kServicos, 10000);
        // Remembers the component configured last. The pointer does not own it, so it may be used
        // only while the module that holds the component is alive.
        fx_ = &c;
    }
    // Each path answers its bodies in turn (the last one again); an empty body is a 500.
    void Rotas(std::map<std::string, std::vector<std::string>> rotas) {
        // Dereferences srv_, so Servidor() or the configuration of some module must have run
        // before the routes are set.
        soap_mdfe::Rotas(*srv_, std::move(rotas));
    }
    // The fake, created by a first configuration of a module.
    void Servidor() {
        // The module made here is temporary and ends with the statement; what remains is the
        // server that its configuration hook left in srv_. With a server already present nothing
        // is done, so helpers may call this freely.
        if (!srv_)
            CriarModuloMDFe()->Configurar();
    }
    // A carrier's road manifest that validates, issued Emissao (now by default).
    void Manifesto(int numero, const QDateTime& emissao = {}) {
        TManifestoTeste m;
        m.Emissao = emissao;
        InserirManifesto(banco, numero, m);
    }
    // A bare header in a situation, issued at the given moment.
    void Cabecalho(int numero, const QString& situacao, const QDateTime& emissao,
                   const QString& chave = {}) {
        banco.Manifesto(numero, 1, situacao, chave);
        // The date is written by number alone, without the series. Another series of the same
        // number that must keep its own date has to be inserted after this call.
        banco.Exec("update TBMDFE set DATAHORA_EMISSAO = ? where ID_MDFE = ?", {emissao, numero});
    }
    // Passing {} opens the list as a user with no rights at all; leaving the argument out grants
    // every right. The list uses the default connection definition, the same one its constructor
    // takes by default.
    std::unique_ptr<TfrmMDFeManutencao> Abrir(
        TPermissoesCadastroSimples p = ::transport::teste::kTodasPermissoesMDFe) {
        return ::transport::teste::AbrirListaMDFe(p, framework::kDefinicaoConexao);
    }
    // Finds the manifest by number in series 1 and makes it the current row, then brings the grid
    // and the buttons in line with it. The refresh also runs when nothing was found, so callers
    // must check the result before relying on the row.
    static bool Selecionar(TfrmMDFeManutencao& aba, int numero) {
        const bool ok =
            aba.Lista.Locate({QStringLiteral("ID_MDFE"), QStringLiteral("ID_SERIE")}, {numero, 1});
        aba.gridDados->Recarregar();
        aba.AtualizarAcoes();
        return ok;
    }
    // Reads by position instead of stepping through the rows, so a test can compare the whole
    // list, order included, without giving up the current manifest it selected.
    QStringList Numeros(TfrmMDFeManutencao& aba) {
        QStringList n;
        const int campo = aba.Lista.FieldIndex(QStringLiteral("ID_MDFE"));
        for (int i = 0; i < aba.Lista.RecordCount(); ++i)
            n << aba.Lista.ValueAt(i, campo).toString();
        return n;
    }
    QString Ultima() const {
        // Without a dialog the result is empty, so a comparison fails with a readable message
        // instead of last() being called on an empty list.
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
    QString UltimoTitulo() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Titulo;
    }
    // The column name is put into the SQL text because an identifier cannot be a bound parameter;
    // the number is bound. Only series 1 is read. XML columns may arrive as bytes and are decoded
    // as UTF-8, and text is returned as stored, which is why callers trim the key.
    QString Coluna(int numero, const char* coluna) {
        const QVariant v =
            banco.Scalar(QStringLiteral("select %1 from TBMDFE where ID_MDFE = ? and ID_SERIE = 1")
                             .arg(QString::fromLatin1(coluna)),
                         {numero});
        return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray())
                                                   : v.toString();
    }
    // Answers the next dialogs in order.
    void Responder(std::initializer_list<framework::TModalResult> respostas) {
        // The answers are queued before the command runs, since the command blocks on its dialogs
        // and leaves the test no chance to answer in between. The order must be that of the
        // questions.
        for (auto r : respostas)
            janelas_->ResponderDialogo(r);
    }
    // Number 1 sent without the authority's answer: its key (44 digits) stored with the signed
    // XML.
    void EnviarSemResposta(TfrmMDFeManutencao& aba, QString& chave) {
        // The server must exist before its routes. The empty body makes the reception fail with a
        // 500 after the manifest was signed, which leaves a stored key without an authorisation.
        // As the assertions here return only from this helper, callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        Servidor();
        Rotas({{"/sinc", {""}}});
        ASSERT_TRUE(Selecionar(aba, 1));
        Responder({framework::mrYes});
        aba.EnviarClick();
        chave = Coluna(1, "XML_CHAVE").trimmed();
        ASSERT_EQ(chave.size(), 44);
    }
    // The list opened on manifest 1, sent without the authority's answer (its key in chave).
    std::unique_ptr<TfrmMDFeManutencao> AbrirEnviadoSemResposta(QString& chave) {
        // The manifest is inserted before the list opens, so the first reading already contains it
        // and no refresh is needed to select it.
        Manifesto(1);
        auto aba = Abrir();
        EnviarSemResposta(*aba, chave);
        return aba;
    }
    // The digest of manifest 1's signed XML.
    QString Digest() { return Entre(Coluna(1, "XML_STRING"), "<DigestValue>", "</DigestValue>"); }
    // The situation query answers the status and reason (with the protocol given).
    void RespostaConsulta(int cStat, const char* motivo, const std::string& protocolo = {}) {
        // The protocol is optional because some answers come without one: the tests answer 101
        // with a status and reason alone, but 100, 132 and 301 with a protocol.
        Rotas(
            {{"/sit", {Resultado("mdfeConsultaMDFResult", RetConsSit(cStat, motivo, protocolo))}}});
    }
    // The manifest sent and authorised (the reception answering as AutorizarTudo set it).
    void EnviarAutorizado(TfrmMDFeManutencao& aba, int numero) {
        // AutorizarTudo must have run first. Checking the stored situation here stops a test at
        // the send that failed, with the last dialog as the explanation, rather than at some later
        // step that needs an authorised manifest.
        ASSERT_TRUE(Selecionar(aba, numero));
        Responder({framework::mrYes});
        aba.EnviarClick();
        ASSERT_EQ(Coluna(numero, "ID_SITUACAO"), "E") << numero << Ultima().toStdString();
    }
    // The list opened on manifest 1, sent and authorised.
    std::unique_ptr<TfrmMDFeManutencao> AbrirAutorizado() {
        // The authorised send goes on to the DAMDFE preview, so a test creates its SaidaGravada
        // before calling this to have that job recorded.
        Manifesto(1);
        auto aba = Abrir();
        AutorizarTudo();
        EnviarAutorizado(*aba, 1);
        return aba;
    }
    // An event tab's send that the authority registers with the protocol.
    static std::function<TRetornoEventoMDFe(const TPedidoEventoMDFe&)> EventoRegistrado(
        const char* protocolo) {
        // Assigned to an event tab's Enviar, it replaces the transmission, so confirming the tab
        // sends no event to the fake server. Only the pointer is captured, so the protocol text
        // must outlive the function; the tests pass literals.
        return [protocolo](const TPedidoEventoMDFe&) {
            TRetornoEventoMDFe r;
            r.Status = 135;
            r.Motivo = "Evento registrado e vinculado a MDF-e";
            r.Protocolo = protocolo;
            r.DataHoraProtocolo = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
            return r;
        };
    }
    // The authorisation answer of the manifest signed last by a module.
    std::string Autorizacao(const QString& chave) {
        const QString digest = Digest();
        return Resultado("mdfeRecepcaoResult",
                         RetMDFe(100, "Autorizado o uso do MDF-e", Protocolo(chave, 100, digest)));
    }
    // The reception answers every manifest with the protocol of the key and digest it received.
    void AutorizarTudo() {
        Servidor();
        // One responder serves any number of manifests, because the key and the digest come out of
        // the request itself and not out of the fixture. It captures nothing and answers only the
        // reception path; a situation query would get a 404 until a test sets its route.
        srv_->Responder([](const httplib::Request& req, httplib::Response& res) {
            if (req.path != "/ws/sinc") {
                res.status = 404;
                return;
            }
            const QString xml = Recebido(req.body);
            // The Id attribute is the text MDFe followed by the key, so taking MDFe into the
            // opening delimiter leaves the bare 44 digits that the protocol needs.
            const QString chave = Entre(xml, "Id=\"MDFe", "\"");
            const QString digest = Entre(xml, "<DigestValue>", "</DigestValue>");
            res.set_content(dfe::testing::EnvelopeSoap12(Resultado(
                                "mdfeRecepcaoResult", RetMDFe(100, "Autorizado o uso do MDF-e",
                                                              Protocolo(chave, 100, digest)))),
                            "application/soap+xml; charset=utf-8");
        });
    }
    // Returns the text between the first a and the next b after it, or an empty string when a is
    // absent. With "<d>xy</d>", "<d>" and "</d>", i is 0 and j is 5, so the result starts at 3 and
    // has 5 - 0 - 3 = 2 characters: "xy".
    static QString Entre(const QString& s, const QString& a, const QString& b) {
        const qsizetype i = s.indexOf(a);
        if (i < 0)
            return {};
        const qsizetype j = s.indexOf(b, i + a.size());
        return s.mid(i + a.size(), j - i - a.size());
    }
    void Aguardar(TfrmMDFeManutencao& aba) {
        // Gives up after 500 turns of 10 ms, about five seconds. qWait keeps the event loop
        // running, without which the pending query could never start. A timeout is not reported
        // here, so the caller checks AguardandoConsulta() again afterwards.
        for (int i = 0; i < 500 && aba.AguardandoConsulta(); ++i)
            QTest::qWait(10);
    }

    ::transport::teste::BancoMDFe banco{testsupport::BancoTeste::Modo::Embarcado,
                                        QStringLiteral("ListaMDFeTeste")};
    ::transport::mdfe::teste::FusoHorarioPCN fuso_;
    QTemporaryDir dir_;
    // Null until the first module is configured. It is declared after dir_ and therefore destroyed
    // before it, so the server is gone when the temporary folder is removed.
    std::unique_ptr<dfe::testing::SoapFake> srv_;
    TFxMDFe* fx_ = nullptr;
    QString pasta_;
    QStringList titulosPasta_;
    QDateTime agora_;
};

TEST_F(FrmMDFeManutencaoTest, OpensOnThePeriodEndingTodayWithItsCommandsInOrder) {
    const QDate hoje = QDate::currentDate();
    // The four moments sit on both edges of a 30-day period that includes its two end days. Today
    // at 23:59:59 and day -29 at 00:00 are inside; tomorrow at 00:00 and day -30 at 23:59 are
    // outside. Manifests 3 and 1 must therefore remain, which also shows that the last day counts
    // up to its end.
    Cabecalho(1, "A", QDateTime(hoje, QTime(23, 59, 59)));
    Cabecalho(2, "E", QDateTime(hoje.addDays(1), QTime(0, 0)), ::transport::teste::Chave(2, "58"));
    Cabecalho(3, "C", QDateTime(hoje.addDays(-29), QTime(0, 0)),
              ::transport::teste::Chave(3, "58"));
    Cabecalho(4, "F", QDateTime(hoje.addDays(-30), QTime(23, 59)),
              ::transport::teste::Chave(4, "58"));
    auto aba = Abrir();
    EXPECT_EQ(aba->windowTitle(), t::kCaption);
    EXPECT_EQ(Numeros(*aba), (QStringList{"3", "1"}));
    EXPECT_EQ(aba->InicioAplicado(), hoje.addDays(-29));
    EXPECT_EQ(aba->FimAplicado(), hoje);
    EXPECT_EQ(aba->edBusca->placeholderText(), QStringLiteral("Buscar pelo número do MDF-e"));
    QStringList colunas;
    for (int c = 0; c < aba->gridDados->Modelo()->columnCount(); ++c)
        colunas << aba->gridDados->Modelo()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(colunas, (QStringList{QString::fromUtf8("Número"), QString::fromUtf8("Série"),
                                    QString::fromUtf8("Data Hora Emissão"),
                                    QStringLiteral("Chave MDF-e"), QString::fromUtf8("Situação")}));
    ASSERT_TRUE(Selecionar(*aba, 3));
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Cancelado");
    // Row 0 is manifest 3, the first one listed, so this is the colour of a cancelled manifest and
    // does not depend on which row is selected.
    EXPECT_EQ(aba->gridDados->Modelo()
                  ->data(aba->gridDados->Modelo()->index(0, 0), Qt::ForegroundRole)
                  .value<QColor>(),
              QColor(171, 40, 54));
    EXPECT_TRUE(aba->lbLegenda->text().contains("Abertos"));
    EXPECT_TRUE(aba->lbLegenda->text().contains("Cancelados"));

    // The toolbar's order, the hints' titles and texts.
    QStringList ordem;
    for (QToolBar* barra : framework::LinhasBarraFerramenta(*aba))
        for (QAction* a : barra->actions())
            if (!a->isSeparator() && !a->text().isEmpty())
                ordem << a->text();
    const QStringList esperada = {"Novo",
                                  "Editar",
                                  "Excluir",
                                  "Clonar MDF-e",
                                  QString::fromUtf8("Informações dos Documentos (CT-e, NF-e)"),
                                  "Unidades de Transporte",
                                  "Unidades de Carga",
                                  "Seguros da Carga",
                                  "Atualizar",
                                  "Enviar MDF-e",
                                  "Encerrar MDF-e",
                                  "Cancelar MDF-e",
                                  "Visualizar MDF-e",
                                  "Imprimir MDF-e",
                                  "Gerar PDF",
                                  "Salvar XML"};
    // Starting at -1 makes a missing caption fail as well, because indexOf then returns -1, which
    // is not greater. Only the relative order is checked, so other actions may stand between the
    // expected ones.
    qsizetype anterior = -1;
    for (const QString& s : esperada) {
        const qsizetype i = ordem.indexOf(s);
        EXPECT_GT(i, anterior) << s.toStdString() << " in " << ordem.join('|').toStdString();
        // Keeps the furthest position reached. After a missing or misplaced caption the following
        // ones are still measured against the last good position, so one error does not hide
        // another.
        anterior = std::max(anterior, i);
    }
    EXPECT_LT(ordem.indexOf("Marcar Tudo"), ordem.indexOf("Enviar MDF-e"));
    EXPECT_GT(ordem.indexOf("Marcar Tudo"), ordem.indexOf("Atualizar"));
    EXPECT_EQ(aba->btnEnviar->toolTip(), "Enviar MDF-e");
    EXPECT_EQ(aba->btnEnviar->statusTip(), QString::fromUtf8("Inicia a transmissão do manifesto "
                                                             "selecionado."));
    EXPECT_EQ(aba->btnConsultar->toolTip(), QString::fromUtf8("Consultar situação"));
    EXPECT_TRUE(aba->men_Utilitario->actions().contains(aba->btnConsultar));
    EXPECT_EQ(aba->men_Utilitario->actions().first(), aba->btnConsultar);
    for (QToolBar* barra : framework::LinhasBarraFerramenta(*aba))
        for (QAction* a : barra->actions()) {
            // A toolbar that is too narrow hides the buttons that do not fit while their actions
            // still count as visible. Looking at the button's widget catches a command pushed out
            // of sight; actions without a widget are passed over.
            QWidget* w = barra->widgetForAction(a);
            if (a->isVisible() && !a->isSeparator() && w) {
                EXPECT_TRUE(w->isVisible()) << a->text().toStdString();
            }
        }
}

TEST_F(FrmMDFeManutencaoTest, TheNumberSearchAndThePeriodAreCheckedAndCleared) {
    const QDate hoje = QDate::currentDate();
    Cabecalho(1, "A", QDateTime(hoje, QTime(10, 0)));
    // Number 12 is dated 2020, outside the default period, and exists in two series. It can appear
    // only through the number search or a wider period, and then twice.
    Cabecalho(12, "E", QDateTime(QDate(2020, 1, 1), QTime(10, 0)),
              ::transport::teste::Chave(12, "58"));
    banco.Manifesto(12, 2);
    auto aba = Abrir();
    ASSERT_EQ(Numeros(*aba), QStringList{"1"});
    for (const char* invalido : {"0", "-3", "12a"}) {
        // Cleared on each turn so that the notice found belongs to this text and not to the
        // previous one. A refused text must also leave the rows as they were.
        janelas_->Dialogos.clear();
        aba->edBusca->setText(QString::fromLatin1(invalido));
        aba->btBusca->click();
        EXPECT_TRUE(Ultima().contains(t::kNumeroInvalido)) << invalido << Ultima().toStdString();
        EXPECT_EQ(Numeros(*aba), QStringList{"1"}) << invalido;
    }
    // A number lists it in every series, whatever the period.
    aba->edBusca->setText(QStringLiteral("12"));
    aba->btBusca->click();
    EXPECT_EQ(Numeros(*aba), (QStringList{"12", "12"}));
    EXPECT_EQ(aba->NumeroBuscado(), 12);
    // An empty search goes back to the period in force, and the number in force returns to 0, the
    // value that stands for no number search.
    aba->edBusca->clear();
    aba->btBusca->click();
    EXPECT_EQ(Numeros(*aba), QStringList{"1"});
    EXPECT_EQ(aba->NumeroBuscado(), 0);

    // The period in ascending order only; a wider one reaches the old manifest.
    EXPECT_THROW(aba->AplicarPeriodoMDFe(hoje, hoje.addDays(-1)), std::invalid_argument);
    // The reversed period is rejected before anything is applied: the rows are still those of the
    // previous one.
    EXPECT_EQ(Numeros(*aba), QStringList{"1"});
    aba->AplicarPeriodoMDFe(QDate(2019, 12, 31), hoje);
    EXPECT_EQ(Numeros(*aba), (QStringList{"12", "12", "1"}));
    // The refresh keeps the current row.
    ASSERT_TRUE(Selecionar(*aba, 12));
    // Inserted behind the list's back, so the refresh reads a changed table. The current manifest
    // has to be found again by its key, not left at whatever row has its old position.
    banco.Manifesto(13, 1);
    aba->cad_Atualizar->trigger();
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("ID_MDFE")).toInt(), 12);
    // "Limpar filtros": back to the 30 days ending today.
    aba->edBusca->setText(QStringLiteral("12"));
    // The 12 was typed but never searched. It must be cleared together with the period, otherwise
    // the list would come back with the two manifests numbered 12.
    aba->btLimparFiltros->click();
    EXPECT_EQ(aba->edPeriodoFim->Data(), hoje);
    EXPECT_EQ(aba->edPeriodoInicio->Data(), hoje.addDays(-29));
    EXPECT_EQ(aba->InicioAplicado(), hoje.addDays(-29));
    EXPECT_EQ(Numeros(*aba), QStringList{"1"});
}

TEST_F(FrmMDFeManutencaoTest, CommandsFollowTheRowAndTheRightsAlsoWhenTriggeredDirectly) {
    Manifesto(1);
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, 1));
    EXPECT_TRUE(aba->btnEnviar->isEnabled());
    EXPECT_TRUE(aba->btnDocumentos->isEnabled());
    EXPECT_TRUE(aba->btnUnidadesTransporte->isEnabled());
    EXPECT_FALSE(aba->btnUnidadesCarga->isEnabled());
    EXPECT_TRUE(aba->btnSeguros->isEnabled());
    EXPECT_TRUE(aba->cad_Excluir->isEnabled());
    EXPECT_FALSE(aba->btnCancelar->isEnabled());
    EXPECT_FALSE(aba->btnVisualizar->isEnabled());
    EXPECT_TRUE(aba->btnConsultar->isEnabled());

    // A stored key: nothing changes the manifest any more, the query stays.
    banco.Exec("update TBMDFE set XML_CHAVE = ? where ID_MDFE = 1",
               {::transport::teste::Chave(1, "58")});
    // The database was changed directly, so the list has to read again before its buttons can
    // reflect the stored key.
    aba->cad_Atualizar->trigger();
    for (QAction* a : {aba->btnEnviar, aba->cad_Excluir, aba->btnDocumentos, aba->btnSeguros})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(aba->btnConsultar->isEnabled());
    janelas_->Dialogos.clear();
    // Calls the command past its disabled button. The refusal comes from the command's own check,
    // which here explains itself with a notice.
    aba->EnviarClick();
    EXPECT_EQ(UltimoTitulo(), "MDF-e");
    EXPECT_EQ(Ultima(), t::kChaveJaGravada);
    // The key is taken away again so that the refusals that follow can come only from the missing
    // right and not from the manifest's state.
    banco.Exec("update TBMDFE set XML_CHAVE = null where ID_MDFE = 1");

    // Without the edit right: nothing is sent, closed, cancelled or changed, even directly.
    auto leitor = Abrir({});
    ASSERT_TRUE(Selecionar(*leitor, 1));
    for (QAction* a : {leitor->btnEnviar, leitor->btnDocumentos, leitor->btnUnidadesTransporte,
                       leitor->btnSeguros, leitor->cad_Clonar, leitor->cad_Excluir})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // A missing right is refused silently, unlike a stored key: no dialog appears and no tab opens
    // for any of these calls.
    janelas_->Dialogos.clear();
    leitor->EnviarClick();
    leitor->DocumentosClick();
    leitor->UnidadesTransporteClick();
    leitor->SegurosClick();
    leitor->ExcluirClick();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(leitor->CadastroExibido(), nullptr);
    // An authorised manifest is one that a user with the edit right could cancel or close, so the
    // two disabled buttons and the silent returns below show the effect of the right alone.
    banco.Exec("update TBMDFE set ID_SITUACAO = 'E', XML_CHAVE = ? where ID_MDFE = 1",
               {::transport::teste::Chave(1, "58")});
    leitor->cad_Atualizar->trigger();
    EXPECT_FALSE(leitor->btnCancelar->isEnabled());
    EXPECT_FALSE(leitor->btnEncerrar->isEnabled());
    leitor->CancelarClick();
    leitor->EncerrarClick();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(leitor->CadastroExibido(), nullptr);
}

TEST_F(FrmMDFeManutencaoTest, DeleteAndCopyAskFirstAndTakeOneRowOnly) {
    const QDateTime hoje = QDateTime::currentDateTime();
    Cabecalho(1, "A", hoje);
    Cabecalho(2, "A", hoje);
    auto aba = Abrir();
    const QString nome = framework::UsuarioSessao().Nome();
    aba->gridDados->SelecionarPosicoes({0, 1});
    aba->AtualizarAcoes();
    ASSERT_EQ(aba->gridDados->QuantidadeSelecionada(), 2);
    janelas_->Dialogos.clear();
    aba->ExcluirClick();
    EXPECT_EQ(UltimoTitulo(), "Excluir");
    EXPECT_EQ(Ultima(), QStringLiteral("%1, selecione somente um Registro.").arg(nome));
    janelas_->Dialogos.clear();
    // Triggering a disabled action does nothing, so the notice also shows that the copy button
    // stays enabled with two rows selected and that the command itself counts them.
    aba->cad_Clonar->trigger();
    EXPECT_TRUE(Ultima().contains(t::kApenasUmRegistro)) << Ultima().toStdString();
    aba->EditarClick();
    EXPECT_EQ(aba->CadastroExibido(), nullptr);
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE").toInt(), 2);

    // One row: "No" keeps it, "Yes" deletes it.
    ASSERT_TRUE(Selecionar(*aba, 2));
    // The selection is narrowed to the current row explicitly, because the number of marked rows
    // decides whether the delete goes on. With two still marked it would stop at the notice again.
    aba->gridDados->SelecionarPosicoes({aba->Lista.RecNo()});
    janelas_->Dialogos.clear();
    Responder({framework::mrNo});
    aba->ExcluirClick();
    EXPECT_EQ(Ultima(),
              QStringLiteral("%1, deseja realmente excluir o registro selecionado?").arg(nome));
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE").toInt(), 2);
    Responder({framework::mrYes});
    aba->ExcluirClick();
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE").toInt(), 1);
    EXPECT_EQ(Numeros(*aba), QStringList{"1"});

    // The copy: a new open manifest, the current row after the refresh (the current row counts
    // as the one selected while none is marked).
    ASSERT_TRUE(Selecionar(*aba, 1));
    aba->gridDados->Visao()->selectionModel()->clearSelection();
    ASSERT_EQ(aba->gridDados->QuantidadeSelecionada(), 0);
    janelas_->Dialogos.clear();
    Responder({framework::mrYes});
    aba->ClonarClick();
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Criar Cópia"));
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE").toInt(), 2);
    EXPECT_EQ(aba->Lista.RecordCount(), 2);
    EXPECT_NE(aba->Lista.Value(QStringLiteral("ID_MDFE")).toInt(), 1);
}

TEST_F(FrmMDFeManutencaoTest, TheSendAuthorisesPreviewsOrShowsTheRefusal) {
    Manifesto(1);
    Manifesto(2);
    auto aba = Abrir();
    // Created before the send so that the preview is recorded as a job instead of opening a
    // window.
    dfe::testing::SaidaGravada saida;
    AutorizarTudo();
    ASSERT_TRUE(Selecionar(*aba, 1));
    janelas_->Dialogos.clear();
    Responder({framework::mrYes});
    aba->EnviarClick();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.first().Mensagem, "Deseja enviar o MDF-e selecionado?");
    EXPECT_EQ(UltimoTitulo(), "MDF-e");
    EXPECT_EQ(Ultima(), "MDF-e enviado com sucesso!");
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "E");
    ASSERT_EQ(saida.trabalhos.size(), 1u);
    EXPECT_TRUE(saida.trabalhos[0].previa);
    EXPECT_EQ(saida.trabalhos[0].titulo, "DAMDFe");
    // The list was refreshed: the row is authorised and its send disabled.
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("ID_MDFE")).toInt(), 1);
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Autorizado");
    EXPECT_FALSE(aba->btnEnviar->isEnabled());
    EXPECT_TRUE(aba->btnCancelar->isEnabled());

    // A refusal (204) is shown with its code; the manifest keeps its key for the query.
    Rotas({{"/sinc", {Resultado("mdfeRecepcaoResult", RetMDFe(204, "Rejeicao: Duplicidade"))}}});
    // The route now answers a refusal in place of the protocol, and the number of recorded jobs
    // must stay at 1 afterwards: a refused manifest gets no preview.
    ASSERT_TRUE(Selecionar(*aba, 2));
    janelas_->Dialogos.clear();
    Responder({framework::mrYes});
    aba->EnviarClick();
    EXPECT_TRUE(Ultima().contains("204")) << Ultima().toStdString();
    EXPECT_TRUE(Ultima().contains("Duplicidade")) << Ultima().toStdString();
    EXPECT_EQ(Coluna(2, "ID_SITUACAO"), "A");
    EXPECT_EQ(saida.trabalhos.size(), 1u);
}

TEST_F(FrmMDFeManutencaoTest, ASendWithoutAnswerIsCompletedByTheQuerysReSend) {
    dfe::testing::SaidaGravada saida;
    // The key and signed XML stay; the send is refused, the user sent to the query.
    QString chave;
    // Declared outside the macro because ASSERT_NO_FATAL_FAILURE runs its statement in a block of
    // its own, where a variable declared inside would end at once.
    std::unique_ptr<TfrmMDFeManutencao> aba;
    ASSERT_NO_FATAL_FAILURE(aba = AbrirEnviadoSemResposta(chave));
    EXPECT_TRUE(Ultima().contains(chave)) << Ultima().toStdString();
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "A");
    EXPECT_FALSE(aba->btnEnviar->isEnabled());
    EXPECT_TRUE(aba->btnConsultar->isEnabled());
    const QString assinado = Coluna(1, "XML_STRING");

    // The query: 217, the re-send of the same bytes, authorised.
    const QString digest = Digest();
    // The two routes script the whole recovery: the query answers 217, meaning the manifest is
    // unknown there, and the reception then authorises it with a protocol for the stored key and
    // digest.
    Rotas({{"/sit",
            {Resultado("mdfeConsultaMDFResult", RetConsSit(217,
                                                           "Rejeicao: MDF-e nao "
                                                           "consta na base"))}},
           {"/sinc",
            {Resultado("mdfeRecepcaoResult", RetMDFe(100, "Autorizado o uso do MDF-e",
                                                     Protocolo(chave, 100, digest)))}}});
    // A user who may only list is told, and nothing is sent again.
    {
        auto leitor = Abrir({});
        ASSERT_TRUE(Selecionar(*leitor, 1));
        // Counted before the query so that the difference tells what was sent: one more request is
        // the query alone, two would mean that the manifest went out again.
        const size_t antes = srv_->Pedidos().size();
        janelas_->Dialogos.clear();
        leitor->ConsultarClick();
        EXPECT_EQ(UltimoTitulo(), "MDF-e");
        EXPECT_EQ(Ultima(), QString::fromUtf8("A SEFAZ não localizou o MDF-e. Confira a chave e a "
                                              "situação antes de enviar."));
        EXPECT_EQ(srv_->Pedidos().size(), antes + 1) << "only the query";
        EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "A");
    }
    janelas_->Dialogos.clear();
    Responder({framework::mrYes});
    aba->ConsultarClick();
    ASSERT_GE(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(janelas_->Dialogos.first().Mensagem,
              QString::fromUtf8("A SEFAZ não localizou o MDF-e. Deseja reenviar o XML assinado "
                                "da chave %1?")
                  .arg(chave));
    EXPECT_EQ(Ultima(), QString::fromUtf8("MDF-e autorizado após o reenvio."));
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "E");
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Autorizado");
    // The very bytes signed before went out again.
    const auto pedidos = srv_->Pedidos();
    ASSERT_FALSE(pedidos.empty());
    // The comparison starts at infMDFe because the stored protocol document wraps the manifest in
    // a root element of its own. Finding the first 200 characters from there unchanged shows that
    // the earlier content was reused.
    EXPECT_TRUE(Coluna(1, "XML_STRING_PROTOCOLO")
                    .contains(assinado.mid(assinado.indexOf("<infMDFe"), 200)));
}

TEST_F(FrmMDFeManutencaoTest, TheQueryAnswersAreShownWithTheirTitles) {
    dfe::testing::SaidaGravada saida;
    QString chave;
    std::unique_ptr<TfrmMDFeManutencao> aba;
    ASSERT_NO_FATAL_FAILURE(aba = AbrirEnviadoSemResposta(chave));
    const QString digest = Digest();
    // An error first (nothing recorded), then the answers that record.
    RespostaConsulta(215, "Rejeicao: Falha no schema XML");
    janelas_->Dialogos.clear();
    // The 215 is an error about the query, not a situation of the manifest, so it is shown with
    // the key and the row stays open. The later answers each replace the stored situation, taking
    // the same manifest from A to E, F and C.
    aba->ConsultarClick();
    EXPECT_TRUE(Ultima().startsWith("Ocorreu o seguinte erro ao consultar MDF-e\r\n\r\n"))
        << Ultima().toStdString();
    EXPECT_TRUE(Ultima().contains("Chave de acesso:\r\n" + chave)) << Ultima().toStdString();
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "A");

    RespostaConsulta(100, "Autorizado o uso do MDF-e", Protocolo(chave, 100, digest));
    janelas_->Dialogos.clear();
    aba->ConsultarClick();
    EXPECT_EQ(UltimoTitulo(), "MDF-e autorizado para uso");
    EXPECT_EQ(Ultima(), "Chave de acesso: " + chave);
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "E");

    RespostaConsulta(132, "Encerramento de MDF-e homologado", Protocolo(chave, 100, digest));
    janelas_->Dialogos.clear();
    ASSERT_TRUE(Selecionar(*aba, 1));
    aba->ConsultarClick();
    EXPECT_EQ(UltimoTitulo(), "MDF-e encerrado");
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "F");

    RespostaConsulta(101, "Cancelamento de MDF-e homologado");
    janelas_->Dialogos.clear();
    aba->ConsultarClick();
    EXPECT_EQ(UltimoTitulo(), "MDF-e cancelado");
    EXPECT_EQ(Ultima(), "Chave de acesso: " + chave);
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "C");
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Cancelado");

    // A manifest without any XML.
    Cabecalho(5, "A", QDateTime::currentDateTime());
    // Number 5 was inserted directly and has neither key nor XML. The query button is enabled for
    // it all the same, and the command explains why there is nothing to ask.
    aba->cad_Atualizar->trigger();
    ASSERT_TRUE(Selecionar(*aba, 5));
    janelas_->Dialogos.clear();
    aba->btnConsultar->trigger();
    EXPECT_TRUE(Ultima().contains(t::kSemXMLConsulta)) << Ultima().toStdString();
}

TEST_F(FrmMDFeManutencaoTest, TheCancellationAsksTheDeadlineAndQueriesAfterwards) {
    dfe::testing::SaidaGravada saida;
    std::unique_ptr<TfrmMDFeManutencao> aba;
    ASSERT_NO_FATAL_FAILURE(aba = AbrirAutorizado());
    const QString chave = Coluna(1, "XML_CHAVE").trimmed();
    banco.Exec(
        "update TBMDFE set XML_PROCOCOLO_DATAHORA = '2027-01-01 08:00:00' where ID_MDFE = 1");
    // The list compares the protocol date that it has read, so the fixed date becomes effective
    // only after this refresh. Being fixed, it makes the two deadline cases independent of the day
    // the test runs.
    aba->cad_Atualizar->trigger();
    const QDateTime protocolo(QDate(2027, 1, 1), QTime(8, 0));
    const QString nome = framework::UsuarioSessao().Nome();

    // 23 h 59 min: only the question.
    agora_ = protocolo.addSecs(23 * 3600 + 59 * 60);
    // 23 h 59 min have not completed the 24th hour, so there must be a single dialog, the plain
    // question. The "No" ends the command there.
    janelas_->Dialogos.clear();
    Responder({framework::mrNo});
    aba->CancelarClick();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(UltimoTitulo(), "Cancelamento");
    EXPECT_EQ(Ultima(),
              QStringLiteral("%1, deseja realmente cancelar o MDF-e selecionado ?").arg(nome));
    // 24 h: the deadline first; "No" stops there.
    agora_ = protocolo.addSecs(24 * 3600);
    // Exactly 24 hours already count as past the deadline. The single dialog is now the
    // deadline's, and since "No" was answered, the cancellation question is never reached.
    janelas_->Dialogos.clear();
    Responder({framework::mrNo});
    aba->CancelarClick();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(UltimoTitulo(), "Prazo de cancelamento");
    EXPECT_TRUE(Ultima().contains("Prazo decorrido: 24 hora(s).")) << Ultima().toStdString();
    EXPECT_EQ(aba->CadastroExibido(), nullptr);

    // Yes to both: the cancellation tab embedded with the manifest's values.
    Responder({framework::mrYes, framework::mrYes});
    aba->CancelarClick();
    auto* tela = dynamic_cast<TfrmMDFeCancelamento*>(aba->CadastroExibido());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->FChaveMDFe, chave);
    EXPECT_EQ(tela->FIDMDFe, 1);
    EXPECT_FALSE(aba->btnCancelar->isEnabled());
    tela->Enviar = EventoRegistrado("935270000000077");
    tela->edJustificativa->setPlainText("Carga devolvida ao remetente antes da viagem");
    // Set before the confirmation because the query follows by itself, and with a zero pause it
    // may run as soon as events are processed.
    RespostaConsulta(101, "Cancelamento de MDF-e homologado");
    janelas_->Dialogos.clear();
    // Answers yes to whatever is asked from here on, including the dialogs of the embedded tab,
    // whose number the test does not have to know. It is removed once the query has finished.
    janelas_->AoExibirDialogo = [](const framework::TPedidoDialogo&) { return framework::mrYes; };
    tela->btConfirma->click();
    // Cancelled at once, the query waiting its moment with the list held.
    EXPECT_EQ(aba->CadastroExibido(), nullptr);
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "C");
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Cancelado");
    // The event loop has not run since the confirmation, so the query is still pending even with a
    // zero pause. Until it ends the grid is held and the tab refuses to close.
    EXPECT_TRUE(aba->AguardandoConsulta());
    EXPECT_FALSE(aba->gridDados->isEnabled());
    EXPECT_FALSE(aba->PodeFechar());
    Aguardar(*aba);
    EXPECT_FALSE(aba->AguardandoConsulta());
    janelas_->AoExibirDialogo = {};
    EXPECT_EQ(UltimoTitulo(), "MDF-e cancelado");
    EXPECT_EQ(Ultima(), "Chave de acesso: " + chave);
    EXPECT_TRUE(aba->gridDados->isEnabled());
    // The event's protocol stays as the cancellation recorded it.
    EXPECT_EQ(Coluna(1, "XML_CANC_PROTOCOLO").trimmed(), "935270000000077");
}

TEST_F(FrmMDFeManutencaoTest, ThePreviewPDFAndXMLFilesComeFromTheAuthorisedXML) {
    Manifesto(1);
    Manifesto(2);
    Manifesto(3);
    Cabecalho(4, "A", QDateTime::currentDateTime());
    auto aba = Abrir();
    dfe::testing::SaidaGravada saida;
    AutorizarTudo();
    for (int n : {1, 2, 3})
        ASSERT_NO_FATAL_FAILURE(EnviarAutorizado(*aba, n));
    // A cancelled one previews with its cancellation protocol.
    banco.Exec(
        "update TBMDFE set ID_SITUACAO = 'C', XML_CANC_PROTOCOLO = '935270000000099' "
        "where ID_MDFE = 3");
    aba->cad_Atualizar->trigger();
    ASSERT_TRUE(Selecionar(*aba, 3));
    // Drops the preview jobs of the three sends so that the count below concerns only the button.
    saida.trabalhos.clear();
    aba->btnVisualizar->trigger();
    ASSERT_EQ(saida.trabalhos.size(), 1u);
    EXPECT_TRUE(saida.trabalhos[0].previa);
    // Preview and print part ways for a cancelled manifest: it can still be looked at, with its
    // cancellation mark and protocol, but not sent to the printer.
    EXPECT_FALSE(aba->btnImprimir->isEnabled());
    EXPECT_TRUE(aba->ModuloFiscal()->FxMDFeDAMDFeRL().Cancelada);
    EXPECT_EQ(aba->ModuloFiscal()->FxMDFeDAMDFeRL().Protocolo, "935270000000099");
    // The PDF of an authorised one right after: no cancellation mark.
    ASSERT_TRUE(Selecionar(*aba, 1));
    aba->gridDados->SelecionarPosicoes({aba->Lista.RecNo()});
    janelas_->Dialogos.clear();
    aba->btnGerarPDF->trigger();
    EXPECT_EQ(titulosPasta_.last(),
              QStringLiteral("Informe o diretorio onde deseja salvar o arquivo PDF:"));
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Informação"));
    EXPECT_EQ(Ultima(), QString::fromUtf8("Arquivo PDF salvo no diretório \"%1\"").arg(pasta_));
    const QStringList pdfs = QDir(pasta_).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    ASSERT_NE(aba->ModuloFiscal(), nullptr);
    // The list keeps one module for all its documents, and the report was last marked as cancelled
    // for manifest 3. Both the mark and the protocol must have been reset when manifest 1 was
    // loaded, or its PDF would show another manifest's cancellation.
    EXPECT_FALSE(aba->ModuloFiscal()->FxMDFeDAMDFeRL().Cancelada);
    EXPECT_TRUE(aba->ModuloFiscal()->FxMDFeDAMDFeRL().Protocolo.isEmpty());

    // Three selected (two authorised, one cancelled) and an open one: three files as stored.
    ASSERT_TRUE(Selecionar(*aba, 1));
    aba->gridDados->SelecionarPosicoes({0, 1, 2, 3});
    janelas_->Dialogos.clear();
    aba->SalvarXMLClick();
    EXPECT_EQ(titulosPasta_.last(), "Salvar notas fiscais");
    // A manifest without authorised XML does not stop the others: the notice names the folder and
    // then lists the number left out, here 4, while the other three files are written.
    EXPECT_EQ(Ultima(), QString::fromUtf8("Arquivo XML salvo no diretório \"%1\"\r\n").arg(pasta_) +
                            t::kSemXMLAutorizado + "4");
    const QStringList xmls = QDir(pasta_).entryList({"*-procMDFe.xml"});
    EXPECT_EQ(xmls.size(), 3);
    for (int n : {1, 2, 3}) {
        const QString chave = Coluna(n, "XML_CHAVE").trimmed();
        QFile f(pasta_ + "/" + chave + "-procMDFe.xml");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        const QByteArray bytes = f.readAll();
        // Read as raw bytes, not through Coluna, which would decode the text. The file must be the
        // stored document unchanged plus one line feed.
        const QByteArray guardado =
            banco.Scalar("select XML_STRING_PROTOCOLO from TBMDFE where ID_MDFE = ?", {n})
                .toByteArray();
        EXPECT_EQ(bytes, guardado + "\n") << n;
        QString erro;
        // fx_ is the component of the module that this list configured for its sends, so it is
        // still alive here. The validation shows that the stored document, manifest and protocol
        // together, fits the published schema.
        EXPECT_TRUE(fx_->SSL().Validar(
            QString::fromUtf8(guardado),
            bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0/procMDFe_v3.00.xsd", erro))
            << erro.toStdString();
        EXPECT_TRUE(guardado.contains("<mdfeProc")) << n;
    }
}

TEST_F(FrmMDFeManutencaoTest, TheClosingRecordsWithoutAQueryAndAnUnknownEmitterOpensNothing) {
    dfe::testing::SaidaGravada saida;
    std::unique_ptr<TfrmMDFeManutencao> aba;
    ASSERT_NO_FATAL_FAILURE(aba = AbrirAutorizado());
    const QString nome = framework::UsuarioSessao().Nome();
    janelas_->Dialogos.clear();
    Responder({framework::mrNo});
    aba->EncerrarClick();
    EXPECT_EQ(Ultima(),
              QStringLiteral("%1, deseja realmente encerrar o MDF-e selecionado?").arg(nome));
    EXPECT_EQ(aba->CadastroExibido(), nullptr);
    Responder({framework::mrYes});
    aba->EncerrarClick();
    auto* tela = dynamic_cast<TfrmMDFeEncerramento*>(aba->CadastroExibido());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->FXML, Coluna(1, "XML_STRING_PROTOCOLO"));
    tela->Enviar = EventoRegistrado("935270000000078");
    // Counted before the confirmation. The event itself goes through the replaced Enviar, so any
    // further request seen afterwards could only be a situation query.
    const size_t pedidos = srv_->Pedidos().size();
    janelas_->AoExibirDialogo = [](const framework::TPedidoDialogo&) { return framework::mrYes; };
    tela->btConfirma->click();
    janelas_->AoExibirDialogo = {};
    // Lets deferred work run before the checks. Without it, a query that was merely scheduled
    // would not yet have reached the server and the comparison of the counts would prove nothing.
    QApplication::processEvents();
    EXPECT_EQ(aba->CadastroExibido(), nullptr);
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "F");
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Encerrado");
    EXPECT_FALSE(aba->AguardandoConsulta());
    EXPECT_EQ(srv_->Pedidos().size(), pedidos) << "no situation query after a closing";
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE_EVENTO where ID_MDFE = 1").toInt(), 1);

    // An emitter type of neither kind: the document and unit commands open nothing.
    Cabecalho(7, "A", QDateTime::currentDateTime());
    banco.Exec("update TBMDFE set ID_TIPO_EMITENTE = 2 where ID_MDFE = 7");
    banco.Descarregamento(7, 1, "PR", 4106902);
    banco.Documento(7, 1, "TBMDFE_CTE", ::transport::teste::Chave(71, "57"), "PR", 4106902);
    aba->cad_Atualizar->trigger();
    ASSERT_TRUE(Selecionar(*aba, 7));
    // The button is enabled, so the trigger below really reaches the command. It is the command
    // that finds no tab for emitter type 2 and returns without opening one.
    EXPECT_TRUE(aba->btnDocumentos->isEnabled());
    aba->btnDocumentos->trigger();
    aba->btnUnidadesTransporte->trigger();
    EXPECT_EQ(aba->CadastroExibido(), nullptr);
    // Emitter 0: the documents tab embedded; its cancel returns to the list.
    banco.Exec("update TBMDFE set ID_TIPO_EMITENTE = 0 where ID_MDFE = 7");
    aba->cad_Atualizar->trigger();
    aba->btnDocumentos->trigger();
    auto* documentos = dynamic_cast<TfrmMDFeDocumentosCadastro*>(aba->CadastroExibido());
    ASSERT_NE(documentos, nullptr) << Ultima().toStdString();
    EXPECT_FALSE(aba->btnEnviar->isEnabled());
    documentos->btCancela->click();
    // Lets the cancelled tab finish closing before the list is examined. Manifest 7 must be
    // current again, since closing the tab reads the list anew.
    QApplication::processEvents();
    EXPECT_EQ(aba->CadastroExibido(), nullptr);
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("ID_MDFE")).toInt(), 7);
}

TEST_F(FrmMDFeManutencaoTest, AQueryOfADenialRecordsTheManifestAsDenied) {
    dfe::testing::SaidaGravada saida;
    QString chave;
    std::unique_ptr<TfrmMDFeManutencao> aba;
    ASSERT_NO_FATAL_FAILURE(aba = AbrirEnviadoSemResposta(chave));
    RespostaConsulta(301, "Uso Denegado: Irregularidade fiscal do emitente",
                     Protocolo(chave, 301, Digest()));
    janelas_->Dialogos.clear();
    aba->ConsultarClick();
    EXPECT_EQ(UltimoTitulo(), "MDF-e denegado") << Ultima().toStdString();
    EXPECT_EQ(Ultima(), "Chave de acesso: " + chave);
    EXPECT_EQ(Coluna(1, "ID_SITUACAO"), "D");
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Denegado");
    // This is the only manifest, so row 0 is the denied one, and the colour confirms that the list
    // was read again after the query recorded the situation.
    EXPECT_EQ(aba->gridDados->Modelo()
                  ->data(aba->gridDados->Modelo()->index(0, 0), Qt::ForegroundRole)
                  .value<QColor>(),
              QColor(128, 0, 128));
    // Nothing more to do with a denied manifest than to query it.
    for (QAction* a :
         {aba->btnEnviar, aba->btnCancelar, aba->btnEncerrar, aba->btnVisualizar, aba->cad_Excluir})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(aba->btnConsultar->isEnabled());
}

}  // namespace
}  // namespace transport
