// The CT-e editor in backoffice's main window, offscreen at 1366x768 on a database as dbinit
// makes it: a CT-e created as the CT-e list creates it opens in a work tab, is typed and saved,
// and the reads of the emission find what was typed. (The list window that opens the tab from
// the menu comes with the CT-e list.)
#include "apps/backoffice/jornada_backoffice.h"
#include "framework/app/ui/frm_principal_new.h"
#include "platform/db/connection.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>

namespace {

using backoffice::teste::JornadaBackoffice;

bool NaJanelaPrincipal(QWidget* aba, QWidget* principal) {
    for (QWidget* w = aba; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w))
            return principal->isAncestorOf(w);
    return false;
}

class JornadaCTe : public JornadaBackoffice {
protected:
    void Escolher(transport::TfrmCTeCadastro& aba, const char* campo, const QString& inicio) {
        auto* c = qobject_cast<QComboBox*>(aba.Editor(QString::fromLatin1(campo)));
        ASSERT_NE(c, nullptr) << campo;
        const int i = c->findText(inicio, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << campo << " " << inicio.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

TEST_F(JornadaCTe, ACTeTypedInTheEditorTabIsReadByTheEmission) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_UF, EMP_CIDADE, EMP_REGIMETRIBUTARIO, EMP_IND_ATIV, EMP_CTESERIE, EMP_RNTRC) values "
        "(1, "
        "'TRANSPORTES ESTRELA LTDA', 'ESTRELA', '12345678000195', 'SP', 'São Paulo', 'S', '1', 1, "
        "'12345678')");
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    for (const auto& [id, nome] :
         {std::pair{10, "INDUSTRIA REMETENTE LTDA"}, std::pair{11, "COMERCIO DESTINO LTDA"}})
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) "
            "values (?, ?, '11222333000181', 'L')",
            {id, QString::fromLatin1(nome)});
    Entrar();
    registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });

    // The list creates the open CT-e under the series' next number, then opens the tab on it.
    const transport::TIdentificacaoCTe id =
        transport::CriarCTe(QStringLiteral("CHEFE"), QDateTime::currentDateTime());
    auto* aba =
        transport::TfrmCTeCadastro::CriarForm(principal_.get(), false, false, id.Serie, id.Numero);
    principal_->AdicionarAba(aba);
    QApplication::processEvents();
    ASSERT_TRUE(NaJanelaPrincipal(aba, principal_.get()));
    EXPECT_TRUE(aba->windowTitle().startsWith("CT-e")) << aba->windowTitle().toStdString();
    EXPECT_EQ(aba->lbDescTela->text(), "CTe Cadastro");
    EXPECT_EQ(aba->lbCodigo->text(), QString::number(id.Numero));
    EXPECT_EQ(aba->pgPrincipal->tabText(0), QString::fromUtf8("Cabeçalho"));
    for (QPushButton* b : {aba->btConfirma, aba->btCancela}) {
        ASSERT_TRUE(b->isVisible()) << b->text().toStdString();
        const QPoint canto = b->mapTo(principal_.get(), QPoint(b->width(), b->height()));
        EXPECT_LE(canto.y(), principal_->height()) << b->text().toStdString();
        EXPECT_LE(canto.x(), principal_->width()) << b->text().toStdString();
    }

    Escolher(*aba, "ID_CFOP", "5353");
    Escolher(*aba, "ID_UF_INICIO_PRESTACAO", "SP");
    Escolher(*aba, "ID_IBGE_CIDADE_INICIO_PRESTACAO", QString::fromUtf8("São Paulo"));
    Escolher(*aba, "ID_UF_TERMINO_PRESTACAO", "SP");
    Escolher(*aba, "ID_IBGE_CIDADE_TERMINO_PRESTACA", "Santos");
    aba->pgPrincipal->setCurrentIndex(2);
    aba->SeletorRemetente->Combo->setCurrentIndex(aba->SeletorRemetente->Combo->findData(10));
    aba->pgPrincipal->setCurrentIndex(3);
    aba->SeletorDestinatario->Combo->setCurrentIndex(aba->SeletorDestinatario->Combo->findData(11));
    aba->pgPrincipal->setCurrentIndex(4);
    backoffice::teste::Digitar(
        qobject_cast<QLineEdit*>(aba->Editor(QStringLiteral("VL_TOTAL_PRETACAO_SERVICO"))),
        "1500,00");
    backoffice::teste::Digitar(
        qobject_cast<QLineEdit*>(aba->Editor(QStringLiteral("VL_TOTAL_A_RECEBER"))), "1500,00");
    QTest::keyClick(aba, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(Mensagens(), "");

    platform::db::Connection conexao(framework::kDefinicaoConexao);
    auto cabecalho = transport::AbrirGrupoEmissaoCTe(
        conexao, transport::TGrupoEmissaoCTe::gmCabecalho, id.Numero, id.Serie);
    ASSERT_EQ(cabecalho->RecordCount(), 1);
    EXPECT_EQ(cabecalho->Value("ID_CFOP").toInt(), 5353);
    EXPECT_EQ(cabecalho->Value("ID_REMETENTE").toInt(), 10);
    EXPECT_EQ(cabecalho->Value("ID_DESTINATARIO").toInt(), 11);
    EXPECT_EQ(cabecalho->Value("ID_IBGE_CIDADE_TERMINO_PRESTACA").toInt(), 3548500);
    EXPECT_EQ(cabecalho->Value("VL_TOTAL_A_RECEBER").value<platform::base::Currency>(),
              platform::base::Currency::FromInt(1500));
    registrations::TfraSeletorCliente::DefinirPesquisa({});
}

}  // namespace
