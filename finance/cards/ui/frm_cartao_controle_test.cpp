// The card-control window offscreen on a real database: its captions and row colours, the NSU
// alone, the whole end day, the editor's save positioned on the new entry, the single or batch
// liquidation by the selection, and the cancellation question with the user's short name.
#include "finance/cards/ui/frm_cartao_controle.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

using framework::TPermissoesCadastroSimples;

class ControleCartaoJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        framework::UsarArquivoConfigINI(pasta.filePath("config.ini"));
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        const int usuario = banco->InserirUsuario(QStringLiteral("CAIXA1"), QStringLiteral("x"),
                                                  QStringLiteral("M"));
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        banco->Exec(
            "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (1, "
            "'BANCO UM', 'UM')");
        banco->Exec(
            "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, NUMERO) "
            "values (2, 1, 'C', '0001', '2')");
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (7, 'CARTOES', 'C', 'R')");
        banco->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (3, "
            "'VISA', 'C')");
        const QDate hoje = QDate::currentDate();
        Linha(1, "A", "111", hoje.addDays(-2), "10.00");
        Linha(2, "L", "222", hoje.addDays(-3), "20.00");
        Linha(3, "C", "333", hoje.addDays(-4), "30.00");
        Linha(4, "A", "444", hoje, "40.00");
        // The rows above took their keys by hand: the next one comes after them.
        banco->Exec("alter sequence GEN_TBCARTAOCONTROLE_ID restart with 4");
    }
    void TearDown() override {
        if (!banco)
            return;
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    void Linha(int codigo, const char* situacao, const char* nsu, const QDate& transacao,
               const char* valor) {
        banco->Exec(
            "insert into TBCARTAOCONTROLE (CTC_IDCARTAOCONTROLE, CTC_SITUACAO, CTC_IDCARTAO, "
            "CTC_NSU, CTC_AUTORIZACAO, CTC_PARCNUMERO, CTC_PARCQUANTIDADE, CTC_DTTRANSACAO, "
            "CTC_HRTRANSACAO, CTC_DTVENCIMENTO, CTC_VALOR, CTC_ECFNUMERO, CTC_ECFCUPOM) values "
            "(?, ?, 3, ?, 'AUT', 1, 3, ?, '23:30:00', ?, ?, 0, 0)",
            {codigo, QString::fromLatin1(situacao), QString::fromLatin1(nsu), transacao,
             transacao.addDays(30), QString::fromLatin1(valor)});
    }
    std::unique_ptr<TfrmCartaoControleManutencao> Abrir() {
        std::unique_ptr<TfrmCartaoControleManutencao> j(
            TfrmCartaoControleManutencao::AbrirJanela<TfrmCartaoControleManutencao>(
                nullptr, TPermissoesCadastroSimples::Todas(), true));
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    bool Focar(TfrmCartaoControleManutencao& j, int codigo) {
        const bool achou = j.Lista.Locate({"CTC_IDCARTAOCONTROLE"}, {codigo});
        j.gridDados->Recarregar();
        j.AtualizarAcoes();
        return achou;
    }

    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(ControleCartaoJanelaTest, FiltersColoursAndActionsOfTheSituation) {
    auto j = Abrir();
    EXPECT_EQ(j->Cad_Liquidacao->text(), QString::fromUtf8("Liquidar lançamento"));
    EXPECT_EQ(j->Cad_Cancelamento->text(), QString::fromUtf8("Cancelar lançamento"));
    EXPECT_EQ(j->ConfiguraOpcoes->text(), QStringLiteral("Configurar baixa"));
    EXPECT_EQ(j->Lista.RecordCount(), 4) << "the last 30 days by issue, today included";
    EXPECT_EQ(j->Lista.Value("parcela").toString(), "01/03");

    ASSERT_TRUE(Focar(*j, 2));
    EXPECT_EQ(j->CorLinha(j->Lista.RecNo()), QColor(0x17, 0x64, 0x47)) << "liquidated: green";
    EXPECT_FALSE(j->Cad_Liquidacao->isEnabled());
    EXPECT_FALSE(j->cad_Editar->isEnabled());
    ASSERT_TRUE(Focar(*j, 3));
    EXPECT_EQ(j->CorLinha(j->Lista.RecNo()), QColor(0xAB, 0x28, 0x36)) << "cancelled: red";
    EXPECT_FALSE(j->Cad_Cancelamento->isEnabled());
    ASSERT_TRUE(Focar(*j, 1));
    EXPECT_FALSE(j->CorLinha(j->Lista.RecNo()).isValid());
    EXPECT_TRUE(j->Cad_Liquidacao->isEnabled());

    // The NSU alone: the situation and the period are ignored.
    j->rdgSituacao->DefinirValor("L");
    j->edtDataIni->DefinirData(QDate(2000, 1, 1));
    j->edtDataFim->DefinirData(QDate(2000, 1, 2));
    j->edtNSU->setText("333");
    j->AplicarPeriodo();
    ASSERT_EQ(j->Lista.RecordCount(), 1);
    EXPECT_EQ(j->Lista.Value("CTC_IDCARTAOCONTROLE").toInt(), 3);
    // An inverted period keeps the filter applied.
    j->edtNSU->clear();
    j->edtDataIni->DefinirData(QDate::currentDate());
    j->edtDataFim->DefinirData(QDate::currentDate().addDays(-1));
    EXPECT_THROW(j->AplicarPeriodo(), std::exception);
    EXPECT_EQ(j->FiltroAplicado().NSU, "333");
}

TEST_F(ControleCartaoJanelaTest, TheEditorLiquidationAndCancellationFromTheList) {
    auto j = Abrir();
    j->cad_Novo->trigger();
    auto* ficha = dynamic_cast<TfrmCartaoControleCadastro*>(j->OperacaoExibida());
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->Campos.edParcelamento->text(), "1/1");
    ficha->Campos.edNSU->setText("555");
    ficha->Campos.edAutorizacao->setText("A5");
    ficha->Campos.edEmissao->DefinirData(QDate::currentDate());
    ficha->Campos.edHora->setText("10:15");
    ficha->Campos.edVencimento->DefinirData(QDate::currentDate().addDays(30));
    ficha->Campos.edValor->DefinirValor(*platform::base::Currency::Parse("55"));
    ficha->btConfirma->click();
    ASSERT_EQ(j->OperacaoExibida(), nullptr)
        << "saved and closed: " << ficha->lblMensagem->text().toStdString()
        << (exibidor->Dialogos.isEmpty() ? std::string()
                                         : exibidor->Dialogos.last().Mensagem.toStdString());
    const qint64 novo = j->CodigoFocado();
    EXPECT_GT(novo, 4) << "positioned on the new entry";
    EXPECT_EQ(banco
                  ->Scalar("select CTC_HRTRANSACAO from TBCARTAOCONTROLE where "
                           "CTC_IDCARTAOCONTROLE = ?",
                           {novo})
                  .toTime(),
              QTime(10, 15));

    // One row: the single tab.
    ASSERT_TRUE(Focar(*j, 1));
    j->Cad_Liquidacao->trigger();
    auto* uma = dynamic_cast<TfrmCartaoControleLiquidacao*>(j->OperacaoExibida());
    ASSERT_NE(uma, nullptr);
    uma->cbxNatureza->setCurrentIndex(uma->cbxNatureza->findData(7));
    uma->lcbBanco->setCurrentIndex(0);
    uma->btConfirma->click();
    ASSERT_EQ(j->OperacaoExibida(), nullptr);
    EXPECT_EQ(banco
                  ->Scalar("select CTC_SITUACAO from TBCARTAOCONTROLE where "
                           "CTC_IDCARTAOCONTROLE = 1")
                  .toString(),
              "L");

    // Two selected rows: the batch tab with their open total.
    ASSERT_TRUE(Focar(*j, 4));
    j->gridDados->SelecionarPosicoes(
        {j->Lista.Find({"CTC_IDCARTAOCONTROLE"}, {4}),
         j->Lista.Find({"CTC_IDCARTAOCONTROLE"}, {static_cast<int>(novo)})});
    j->Cad_Liquidacao->trigger();
    auto* lote = dynamic_cast<TfrmCartaoLiquidacaoML*>(j->OperacaoExibida());
    ASSERT_NE(lote, nullptr);
    EXPECT_EQ(lote->FCodigos.size(), 2);
    EXPECT_EQ(lote->edValorTotal->text(), "95,00");
    lote->btCancela->click();
    ASSERT_EQ(j->OperacaoExibida(), nullptr);

    // The cancellation asks with the user's short name; "No" keeps the entry.
    ASSERT_TRUE(Focar(*j, 4));
    exibidor->Respostas = {framework::mrNo};
    j->Cad_Cancelamento->trigger();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("CAIXA1, deseja realmente cancelar os lançamentos selecionados?"));
    EXPECT_EQ(banco
                  ->Scalar("select CTC_SITUACAO from TBCARTAOCONTROLE where "
                           "CTC_IDCARTAOCONTROLE = 4")
                  .toString(),
              "A");
}

}  // namespace
}  // namespace finance
