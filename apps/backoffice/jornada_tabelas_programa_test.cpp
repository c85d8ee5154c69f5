// A carrier's fiscal day through backoffice's windows, offscreen at 1366x768 on a database as
// dbinit makes it, with the services tables the program carries: no services file beside the
// program, only the authorities' host names (as those tables give them) routed to local fakes
// on 127.0.0.1 whose certificates are made for those names. From the menu's lists a CT-e is
// sent to São Paulo's fake and its DACTE previewed; a manifest then takes that CT-e, typed in
// the tab the list embeds, is sent to SVRS's fake and its DAMDFE previewed. It runs from the
// build's folder and from one laid out as scripts/run.sh lays it out.
#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/jornada_mdfe_instalacao.h"
#include "dfe/util/core/dfe_util.h"
#include "framework/app/ui/frm_principal_new.h"
#include "platform/net/loopback_routes.h"
#include "platform/net/testing/test_pki.h"
#include "platform/os/program_info.h"
#include "platform/report/prepared_report.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/grade_dados.h"
#include "transport/cte/emission/store/testing/autoridade_cte_fake.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/telas/ui/frm_cte_manutencao.h"
#include "transport/cte/telas/ui/telas_eventos_cte.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

using backoffice::teste::NaJanelaModal;
using backoffice::teste::NaJanelaPrincipal;

// The hosts of the shipped tables for São Paulo in homologation: SVRS serves its MDF-e, the
// state its CT-e.
const QString kHostMDFe = QStringLiteral("mdfe-homologacao.svrs.rs.gov.br");
const QString kHostCTe = QStringLiteral("homologacao.nfe.fazenda.sp.gov.br");

// The fakes' certificate, for the authorities' names, from a CA of the test's.
const platform::net::testing::TestPki& PkiAutoridades() {
    static const platform::net::testing::TestPki pki(
        "Autoridade de Teste", "DNS:" + kHostMDFe.toStdString() + ",DNS:" + kHostCTe.toStdString());
    return pki;
}

// The paths of a fake's requests, in order.
QStringList Caminhos(dfe::testing::SoapFake& fake) {
    QStringList r;
    for (const auto& p : fake.Pedidos())
        r << QString::fromStdString(p.path);
    return r;
}

class JornadaTabelasPrograma : public backoffice::teste::JornadaMDFeInstalada {
protected:
    JornadaTabelasPrograma() : JornadaMDFeInstalada(PkiAutoridades()), cte_(PkiAutoridades()) {}

    void TearDown() override {
        platform::net::ClearLoopbackRoutes();
        transport::TfrmCTeManutencao::DefinirServicos({});
        JornadaMDFeInstalada::TearDown();
    }

    // The carrier (also of CT-e, series 1), a sender and the installation, the session entered;
    // the authorities' hosts routed to the fakes.
    void Instalar() {
        // From a folder scripts/run.sh's script laid out, the schemas are the folder's own.
        const QString pastaRunSh = qEnvironmentVariable("BO_JORNADA_PASTA_RUNSH");
        if (!pastaRunSh.isEmpty()) {
            ASSERT_EQ(QDir(platform::os::ProgramFolder()).canonicalPath(),
                      QDir(pastaRunSh).canonicalPath());
            ASSERT_TRUE(QFileInfo(pastaRunSh + QStringLiteral("/SCHEMAS")).isDir());
        }
        // Nothing beside the program replaces the tables it carries.
        for (const char* arquivo : {"FxMDFeServicos.ini", "FxCTeServicos.ini"})
            ASSERT_FALSE(QFileInfo::exists(platform::os::ProgramFolder() + arquivo)) << arquivo;
        Transportadora();
        banco_.Exec("update TBEMPRESA set EMP_CTESERIE = 1");
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_INDIE, CLI_PRODUTORRURAL, CLI_ENDERECO, CLI_ENDNUMERO, "
            "CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) values (10, 'REMETENTE LTDA', "
            "'J', '46377222000129', '123456789110', '1', 'N', 'RUA A', '7', 'CENTRO', "
            "'São Paulo', 'SP', '01001000')");
        Entrar();
        InstalarAutoridade();
        if (HasFatalFailure())
            return;
        platform::net::SetLoopbackRoute(kHostMDFe, 443, sefaz_.Porta());
        platform::net::SetLoopbackRoute(kHostCTe, 443, cte_.Porta());
    }

    // An open CT-e of the carrier ready to be sent, freight of the sender's note (its number).
    int CTeAberto() {
        const int numero = transport::CriarCTe("CHEFE", QDateTime::currentDateTime()).Numero;
        banco_.Exec(
            "update TB_CTE set ID_REMETENTE_TIPO = 0, ID_REMETENTE = 10, ID_DESTINATARIO_TIPO = 0, "
            "ID_DESTINATARIO = 10, ID_TOMADOR_TIPO = 0, ID_IBGE_CIDADE_TERMINO_PRESTACA = 3550308, "
            "ID_UF_TERMINO_PRESTACAO = 'SP', VL_TOTAL_PRETACAO_SERVICO = 900, VL_TOTAL_A_RECEBER = "
            "900, VL_BC_ICMS = 900, VL_ALIQUOTA_ICMS = 12, VL_ICMS = 108, VL_CARGA = 5000, "
            "PRODUTO_PREDOMINANTE = 'MOVEIS' where ID_CTE = ?",
            {numero});
        banco_.Exec("insert into TB_CTE_COMPONENTES values (?, 1, 'FRETE PESO', 900)", {numero});
        banco_.Exec("insert into TB_CTE_CARGA_QUANTIDADES values (?, 1, 2, 'PESO BRUTO', 80)",
                    {numero});
        banco_.Exec(
            "insert into TB_CTE_NFE values (?, 1, '35261211222333000181550010000000011123456788', "
            "null)",
            {numero});
        return numero;
    }

    // The steps, in order; the CT-e's key is what the manifest carries.
    void CTeEnviado();
    void MDFeEnviado();

    transport::teste::AutoridadeCTeFake cte_;
    QString chaveCTe_;
};

// "CT-e e CT-e OS" from the menu: "Enviar CT-e" signs the CT-e and sends it to the address the
// program's table gives São Paulo, which only the route brings to the fake; "Visualizar CT-e"
// asks the paper at its dialog (A4, confirmed with the mouse) and previews the DACTE with the
// key and the protocol.
void JornadaTabelasPrograma::CTeEnviado() {
    const int numero = CTeAberto();
    auto* lista = AbrirMenu<transport::TfrmCTeManutencao>(QStringLiteral("btnCTe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->gridDados->Recarregar();
    lista->AtualizarAcoes();
    BotoesEmVista(lista);
    ASSERT_TRUE(lista->btnEnviarCTe->isEnabled());
    lista->btnEnviarCTe->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Valor("select ID_STATUS from TB_CTE where ID_CTE = ?", {numero}).toString(), "E")
        << qPrintable(Mensagens());
    // The signed CT-e of the official layout, at the published address.
    EXPECT_TRUE(cte_.Falhas().empty()) << cte_.Falhas().front();
    EXPECT_EQ(Caminhos(cte_.Servidor()),
              QStringList{QStringLiteral("/CTeWS/WS/CTeRecepcaoSincV4.asmx")});
    chaveCTe_ =
        Valor("select AUT_CHAVE from TB_CTE where ID_CTE = ?", {numero}).toString().trimmed();
    const QString protocolo =
        Valor("select AUT_PROTOCOLO from TB_CTE where ID_CTE = ?", {numero}).toString().trimmed();
    ASSERT_EQ(chaveCTe_.size(), 44);
    EXPECT_EQ(cte_.Situacao(chaveCTe_.toStdString()), 100);
    EXPECT_EQ(protocolo, QString::fromStdString(cte_.Protocolo(chaveCTe_.toStdString())));

    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->gridDados->Recarregar();
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnVisualizarCTe->isEnabled());
    QString titulo, pagina;
    int paginas = -1;
    NaJanelaModal<transport::TfrmCTeTipoImpressaoDACTe>(
        [&](transport::TfrmCTeTipoImpressaoDACTe& formato) {
            QTest::mouseClick(formato.rbA4, Qt::LeftButton);
            QTest::mouseClick(formato.btConfirma, Qt::LeftButton);
            // The preview follows once the paper's dialog is closed.
            NaJanelaModal<QDialog>([&](QDialog& previa) {
                titulo = previa.windowTitle();
                if (auto* p = previa.findChild<platform::report::ReportPreview*>()) {
                    paginas = p->PageCount();
                    if (p->Report())
                        pagina = p->Report()->PageText(0);
                }
                previa.reject();
            });
        });
    lista->btnVisualizarCTe->trigger();
    QApplication::processEvents();
    EXPECT_EQ(titulo, "DACTe") << qPrintable(Mensagens());
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(pagina.contains(dfe::util::FormatarChaveAcesso(chaveCTe_))) << qPrintable(pagina);
    EXPECT_TRUE(pagina.contains(protocolo)) << qPrintable(pagina);
    FecharAba(lista);
}

// "Manifesto de Documentos Eletrônico" from the menu: the CT-e sent before typed in the tab
// that links documents, then "Enviar MDF-e" to the address the program's table gives SVRS,
// the DAMDFE previewed.
void JornadaTabelasPrograma::MDFeEnviado() {
    Manifesto(1);
    auto* lista = AbrirMenu<transport::TfrmMDFeManutencao>(QStringLiteral("btnMDFe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    ASSERT_TRUE(Selecionar(*lista, 1));
    lista->btnDocumentos->trigger();
    QApplication::processEvents();
    auto* documentos =
        qobject_cast<transport::TfrmMDFeDocumentosCadastro*>(lista->CadastroExibido());
    ASSERT_NE(documentos, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(documentos->lbDescTela->text(), "Vincular CT-e");
    BotoesEmVista(documentos);
    backoffice::teste::Digitar(documentos->edChave, chaveCTe_);
    QTest::mouseClick(documentos->btIncluir, Qt::LeftButton);
    QTest::keyClick(documentos, Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_EQ(lista->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select list(ID_CHAVE) from TBMDFE_CTE where ID_MDFE = 1").toString(),
              chaveCTe_);

    ASSERT_TRUE(Selecionar(*lista, 1));
    const QString chave = EnviarDaLista(*lista, 1);
    ASSERT_FALSE(chave.isEmpty());
    ASSERT_EQ(sefaz_.Manifestos().size(), 1u);
    EXPECT_NE(sefaz_.Manifestos()[0].find("<chCTe>" + chaveCTe_.toStdString() + "</chCTe>"),
              std::string::npos);
    EXPECT_EQ(Caminhos(sefaz_.Servidor()),
              QStringList{QStringLiteral("/ws/MDFeRecepcaoSinc/MDFeRecepcaoSinc.asmx")});
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Autorizado");
}

TEST_F(JornadaTabelasPrograma, TheDaysDocumentsGoToTheAuthoritiesOfTheShippedTables) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    ASSERT_TRUE(transport::teste::AutoridadeMDFeFake::FerramentasDisponiveis())
        << "the fake authorities check with xmllint and xmlsec1";
    Instalar();
    if (HasFatalFailure())
        return;
    CTeEnviado();
    if (HasFatalFailure())
        return;
    MDFeEnviado();
}

}  // namespace
