#include "registrations/customers/ui/frm_cliente_recebimento.h"

#include "registrations/customers/testing/janelas_clientes_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace registrations {
namespace {

using platform::base::Currency;

// The finance side as the receipt sees it: the settlement writes the chosen titles and
// cheques as settled and then notifies the receipt; the edits save at once.
class TFinanceiroTeste : public IFinanceiroRecebimento {
public:
    // Holds the fixture's session by reference, so that session must outlive every confirmation
    // made through this object.
    explicit TFinanceiroTeste(framework::teste::BancoSessao& banco) : FBanco(banco) {}
    framework::TfrmBasicaCadastroAba* CriarBaixa(QWidget* Dono,
                                                 const TBaixaRecebimento& Baixa) override {
        // Keeps a copy of the hand-over, callback included. ConfirmarBaixa works from this copy
        // and not from the form returned here, so a test can alter the entry before confirming.
        Baixas << Baixa;
        return new framework::TfrmBasicaCadastroAba(Dono);
    }
    // Ignores the form it is given and settles the latest recorded hand-over, so CriarBaixa must
    // have run before. Both code lists are written as settled first and the callback comes last,
    // because the receipt reads the tables again and has to find the new state.
    void ConfirmarBaixa(framework::TfrmBasicaCadastroAba*) override {
        const TBaixaRecebimento& b = Baixas.last();
        // Skipping empty parts makes an empty list mean no update at all; otherwise "" would split
        // into one empty part and be converted to code 0. "12,15" gives two updates.
        for (const QString& c : b.Registros.split(',', Qt::SkipEmptyParts))
            FBanco.Exec("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = :C",
                        {c.toLongLong()});
        for (const QString& c : b.Cheques.split(',', Qt::SkipEmptyParts))
            FBanco.Exec("update TBCHEQUERECEB set CHR_SITUACAO = 'L' where CHR_IDCHEQUEREC = :C",
                        {c.toLongLong()});
        b.AoConfirmar();
    }
    framework::TfrmBasicaCadastroAba* AbrirTitulo(QWidget* Dono, std::int64_t Codigo) override {
        // The prefix records which of the two open methods the receipt chose for the row, e.g.
        // "TIT 5" or "CHQ 1000".
        Abertos << QStringLiteral("TIT %1").arg(Codigo);
        return new framework::TfrmBasicaCadastroAba(Dono);
    }
    framework::TfrmBasicaCadastroAba* AbrirCheque(QWidget* Dono, std::int64_t Codigo) override {
        Abertos << QStringLiteral("CHQ %1").arg(Codigo);
        return new framework::TfrmBasicaCadastroAba(Dono);
    }
    // Reports every save as successful without writing anything, which lets the receipt close the
    // editor.
    bool SalvarEdicao(framework::TfrmBasicaCadastroAba*) override { return true; }

    QList<TBaixaRecebimento> Baixas;
    QStringList Abertos;

private:
    framework::teste::BancoSessao& FBanco;
};

// The window starts out null: building it already fills the customer list, so a test inserts its
// rows first and creates it afterwards.
class ClienteRecebimentoTest : public teste::JanelasClientesTest {
protected:
    // The finance registration and the calculation are static state that would carry over into the
    // next test. The window is destroyed before the base fixture is torn down, so it is never
    // alive without its surroundings.
    void TearDown() override {
        RegistrarFinanceiroRecebimento(nullptr);
        TfrmClienteRecebimento::DefinirCalculoRecebiveis({});
        recebimento.reset();
        teste::JanelasClientesTest::TearDown();
    }
    // Inserts one title with the given situation ('A' open, 'L' settled) and returns its generated
    // code. The issue date is 30 days before the due date; interest and discount are stored as
    // zero, so without a calculation the total equals the value.
    static qint64 Titulo(int cliente, const char* situacao, const QDate& vencimento, int valor,
                         int natureza) {
        return banco
            ->Scalar(
                "insert into TBCONTAR (REC_IDCLIENTE, REC_SITUACAO, REC_DTEMISSAO, "
                "REC_DTVENCIMENTO, REC_VALOR, REC_VLRJURO, REC_VLRDESCONTO, "
                "REC_IDNATLANCAMENTO, REC_NUMDOCUMENTO) values (:C, :S, :E, :V, :VAL, 0, 0, "
                ":N, 'DOC') returning REC_IDRECEBER",
                {cliente, QString(situacao), vencimento.addDays(-30), vencimento,
                 QVariant::fromValue(Currency::FromInt(valor)), natureza})
            .toLongLong();
    }
    // Same as Titulo for a cheque, but always open.
    static qint64 Cheque(int cliente, const QDate& vencimento, int valor, int natureza) {
        return banco
            ->Scalar(
                "insert into TBCHEQUERECEB (CHR_IDCLIENTE, CHR_SITUACAO, CHR_DTEMISSAO, "
                "CHR_DTVENCIMENTO, CHR_VALOR, CHR_IDNATLANCAMENTO, CHR_NUMCHEQUE) values (:C, "
                "'A', :E, :V, :VAL, :N, '000123') returning CHR_IDCHEQUEREC",
                {cliente, vencimento.addDays(-30), vencimento,
                 QVariant::fromValue(Currency::FromInt(valor)), natureza})
            .toLongLong();
    }
    QStringList Clientes() const {
        QStringList r;
        for (int i = 0; i < recebimento->cbxCliente->count(); ++i)
            r << recebimento->cbxCliente->itemText(i);
        return r;
    }
    // Selects the rows of the receivables whose code is listed (Ctrl+click).
    void Marcar(const QList<qint64>& codigos) {
        auto* grade = recebimento->gridDados;
        auto* selecao = grade->Visao()->selectionModel();
        selecao->clearSelection();
        const int campo = recebimento->Lista.FieldIndex("REC_IDRECEBER");
        for (int linha = 0; linha < grade->Modelo()->rowCount(); ++linha) {
            const int p = grade->Modelo()->PosicaoTabela(linha);
            if (p >= 0 && codigos.contains(recebimento->Lista.ValueAt(p, campo).toLongLong()))
                selecao->select(grade->Modelo()->index(linha, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        recebimento->DBGridSelectionChanged();
    }
    // Moves the current row without touching the marks (NoUpdate), so the current row and the
    // marked rows can differ. The assertion confirms that the table's cursor followed the grid. A
    // code that isn't in the grid leaves everything as it was.
    void Focar(qint64 codigo) {
        auto* grade = recebimento->gridDados;
        const int campo = recebimento->Lista.FieldIndex("REC_IDRECEBER");
        for (int linha = 0; linha < grade->Modelo()->rowCount(); ++linha) {
            const int p = grade->Modelo()->PosicaoTabela(linha);
            if (p >= 0 && recebimento->Lista.ValueAt(p, campo).toLongLong() == codigo) {
                grade->Visao()->selectionModel()->setCurrentIndex(grade->Modelo()->index(linha, 0),
                                                                  QItemSelectionModel::NoUpdate);
                ASSERT_EQ(recebimento->Lista.Value("REC_IDRECEBER").toLongLong(), codigo);
            }
        }
    }
    // sendEvent delivers the key before returning, so its effects can be checked on the next line.
    void F12() {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QApplication::sendEvent(recebimento.get(), &tecla);
    }

    std::unique_ptr<TfrmClienteRecebimento> recebimento;
};

TEST_F(ClienteRecebimentoTest, MarksTitlesAndChequesAndHandsThemToTheSettlement) {
    const QDate hoje = QDate::currentDate();
    const int alfa = Cliente("ALFA RECEBE");
    const int beta = Cliente("BETA QUITADO");
    const int gama = Cliente("GAMA RECEBE");
    // Cheque codes apart from title codes, so that the rows are told apart by code here.
    banco->Exec("set generator GEN_TBCHEQUERECEB_ID to 1000");
    // The natures 7, 8 and 9 differ so that the hand-over shows which row supplied its nature.
    const qint64 vencido = Titulo(alfa, "A", hoje.addDays(-3), 100, 7);
    const qint64 aVencer = Titulo(alfa, "A", hoje.addDays(10), 50, 8);
    // Already settled: if it were listed, the record count would be 4 and its 999 would show up in
    // the totals.
    Titulo(alfa, "L", hoje.addDays(-40), 999, 7);
    const qint64 cheque = Cheque(alfa, hoje.addDays(5), 30, 9);
    Titulo(beta, "L", hoje, 10, 7);
    Titulo(gama, "A", hoje, 20, 7);

    recebimento = std::make_unique<TfrmClienteRecebimento>();
    EXPECT_EQ(recebimento->windowTitle(), "Recebimento de Cliente");
    EXPECT_TRUE(Clientes().contains("ALFA RECEBE"));
    EXPECT_TRUE(Clientes().contains("GAMA RECEBE"));
    EXPECT_FALSE(Clientes().contains("BETA QUITADO")) << "nothing open";
    EXPECT_FALSE(recebimento->btReceber->isEnabled());
    EXPECT_TRUE(recebimento->chkImprimirComprovante->isChecked());

    recebimento->SelecionarCliente(alfa);
    ASSERT_EQ(recebimento->Lista.RecordCount(), 3) << "open titles and cheques only";
    EXPECT_TRUE(recebimento->btSelecionarTudo->isEnabled());
    EXPECT_FALSE(recebimento->btReceber->isEnabled()) << "nothing marked yet";
    ASSERT_TRUE(recebimento->Lista.Locate({"REC_IDRECEBER", "REC_TIPO"}, {vencido, "TIT"}));
    EXPECT_EQ(recebimento->Lista.Value("REC_DIASVENCIDOS").toInt(), 3);
    ASSERT_TRUE(recebimento->Lista.Locate({"REC_IDRECEBER", "REC_TIPO"}, {aVencer, "TIT"}));
    // Due in ten days, which counts as 0 days overdue and not as -10.
    EXPECT_EQ(recebimento->Lista.Value("REC_DIASVENCIDOS").toInt(), 0);

    struct Caso {
        QList<qint64> marcados;
        QString titulos, cheques;
        int valor;
    };
    // Each case replaces the marks of the one before. With no calculation set, Total equals
    // TotalValor: the overdue title and the cheque give 100 + 30 = 130 in both.
    for (const Caso& k :
         {Caso{{cheque}, "", QString::number(cheque), 30},
          Caso{{vencido, aVencer}, QStringLiteral("%1,%2").arg(vencido).arg(aVencer), "", 150},
          Caso{{vencido, cheque}, QString::number(vencido), QString::number(cheque), 130}}) {
        SCOPED_TRACE(k.valor);
        Marcar(k.marcados);
        EXPECT_EQ(recebimento->TitulosSelecionados(), k.titulos);
        EXPECT_EQ(recebimento->ChequesSelecionados(), k.cheques);
        EXPECT_EQ(recebimento->TotalValor, Currency::FromInt(k.valor));
        EXPECT_EQ(recebimento->Total, Currency::FromInt(k.valor));
        EXPECT_EQ(recebimento->lbMarcados->text(),
                  QStringLiteral("Marcados: %1").arg(k.marcados.size()));
        EXPECT_TRUE(recebimento->btReceber->isEnabled());
    }
    recebimento->btSelecionarTudo->click();
    EXPECT_EQ(recebimento->lbMarcados->text(), "Marcados: 3");
    // All three open rows: 100 + 50 + 30 = 180, shown with a decimal comma.
    EXPECT_EQ(recebimento->lbValor->text(), "Valor : 180,00");

    // Without the finance screens nothing is handed over.
    recebimento->btReceber->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              "A tela “Baixa de títulos” ainda não está disponível nesta versão.");
    recebimento->DBGridDblClick();
    EXPECT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(recebimento->EdicaoAberta(), nullptr);

    auto financeiro = std::make_shared<TFinanceiroTeste>(*banco);
    // Registered while the window is already open: the same window that just announced the screen
    // as unavailable now has to find it, so the lookup belongs to the moment of use.
    RegistrarFinanceiroRecebimento(financeiro);
    // A double click opens the current row for correction; F12 does nothing meanwhile.
    Focar(cheque);
    recebimento->DBGridDblClick();
    EXPECT_EQ(financeiro->Abertos, QStringList({QStringLiteral("CHQ %1").arg(cheque)}));
    ASSERT_NE(recebimento->EdicaoAberta(), nullptr);
    F12();
    EXPECT_TRUE(financeiro->Baixas.isEmpty());
    recebimento->EdicaoAberta()->btConfirma->click();
    EXPECT_EQ(recebimento->EdicaoAberta(), nullptr);
    EXPECT_EQ(recebimento->Lista.Value("REC_IDRECEBER").toLongLong(), cheque)
        << "the edited row is current again";

    // The hand-over: the nature of the current row, the two code lists and the totals.
    Marcar({vencido, cheque});
    // The current row is deliberately one that isn't marked. Its nature, 8, is expected below,
    // while the count, the codes and the amounts come from the two marked rows.
    Focar(aVencer);
    recebimento->chkImprimirComprovante->setChecked(false);
    F12();
    ASSERT_EQ(financeiro->Baixas.size(), 1);
    const TBaixaRecebimento& b = financeiro->Baixas[0];
    EXPECT_EQ(b.Cliente, alfa);
    EXPECT_EQ(b.QtdeRegistros, 2);
    EXPECT_EQ(b.Tipo, "RECEBER");
    EXPECT_EQ(b.IDNatLancamento, 8);
    EXPECT_EQ(b.Registros, QString::number(vencido));
    EXPECT_EQ(b.Cheques, QString::number(cheque));
    EXPECT_EQ(b.ValorPrincipal, Currency::FromInt(130));
    EXPECT_EQ(b.ValorTotal, Currency::FromInt(130));
    EXPECT_EQ(b.MenuComprovante, "btnFinRecebimento");
    EXPECT_FALSE(b.ImprComprovante);
    ASSERT_NE(recebimento->EdicaoAberta(), nullptr);
    // While the settlement is open, the same titles can't be handed over a second time.
    EXPECT_FALSE(recebimento->btReceber->isEnabled());

    // Settling the rest leaves ALFA with nothing open: the list no longer offers it.
    financeiro->Baixas[0].Registros = QStringLiteral("%1,%2").arg(vencido).arg(aVencer);
    recebimento->EdicaoAberta()->btConfirma->click();
    EXPECT_EQ(recebimento->EdicaoAberta(), nullptr);
    EXPECT_FALSE(Clientes().contains("ALFA RECEBE"));
    EXPECT_TRUE(Clientes().contains("GAMA RECEBE"));
    EXPECT_EQ(recebimento->ClienteSelecionado(), 0);
}

TEST_F(ClienteRecebimentoTest, ACustomerWhoseTitlesWereSettledMeanwhileIsAnnounced) {
    const int delta = Cliente("DELTA");
    const qint64 t = Titulo(delta, "A", QDate::currentDate(), 10, 1);
    recebimento = std::make_unique<TfrmClienteRecebimento>();
    // Settled after the window loaded its customers, so its list still offers DELTA although
    // nothing is open any more.
    banco->Exec("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = :C", {t});
    TfrmClienteRecebimento::DefinirPesquisaCliente([delta](QWidget*) { return delta; });
    recebimento->btnProcuraCliente->click();
    // Cleared right after the click because the search is static and TearDown doesn't reset it.
    TfrmClienteRecebimento::DefinirPesquisaCliente({});
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Recebimento");
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, "Cliente não possui contas a receber.");
    EXPECT_FALSE(recebimento->btSelecionarTudo->isEnabled());
}

TEST_F(ClienteRecebimentoTest, OverdueRowsAreRedAndTheFinanceCalculationFillsTheAmounts) {
    const QDate hoje = QDate::currentDate();
    const int eps = Cliente("EPSILON JUROS");
    const qint64 vencido = Titulo(eps, "A", hoje.addDays(-2), 100, 1);
    // Due today is the boundary case: not yet past due, so its value column keeps the grid's own
    // colour.
    const qint64 hojeVence = Titulo(eps, "A", hoje, 40, 1);
    // The calculation the program sets: here 2.00 of interest and 0.50 of discount on each row.
    TfrmClienteRecebimento::DefinirCalculoRecebiveis([](platform::db::MemoryTable& t) {
        const Currency valor = t.Value("REC_VALOR").value<Currency>();
        t.SetValue("calc_VlrJuros", QVariant::fromValue(Currency::FromInt(2)));
        // Raw amounts count ten-thousandths, so 5000 is 0.50.
        t.SetValue("calc_VlrDescontos", QVariant::fromValue(Currency::FromRaw(5000)));
        t.SetValue("calc_VlrTotal",
                   QVariant::fromValue(valor + Currency::FromInt(2) - Currency::FromRaw(5000)));
    });
    recebimento = std::make_unique<TfrmClienteRecebimento>();
    recebimento->resize(1366, 768);
    recebimento->SelecionarCliente(eps);
    ASSERT_EQ(recebimento->Lista.RecordCount(), 2);

    auto* grade = recebimento->gridDados;
    const int colunaValor = 6;
    const int colunaJuros = 8;
    // The column positions are fixed numbers; this check stops the test if the interest column has
    // moved.
    ASSERT_EQ(grade->Modelo()->Colunas().at(colunaJuros).Titulo, "Juros");
    const int campo = recebimento->Lista.FieldIndex("REC_IDRECEBER");
    for (int linha = 0; linha < grade->Modelo()->rowCount(); ++linha) {
        const qint64 codigo =
            recebimento->Lista.ValueAt(grade->Modelo()->PosicaoTabela(linha), campo).toLongLong();
        SCOPED_TRACE(codigo);
        EXPECT_EQ(recebimento->CorTexto(linha, colunaValor).isValid(), codigo == vencido)
            << "only a row past its due date is red";
        // Red on both rows, whether overdue or not.
        EXPECT_EQ(recebimento->CorTexto(linha, colunaJuros), QColor(Qt::red));
        EXPECT_TRUE(codigo == vencido || codigo == hojeVence);
    }
    recebimento->btSelecionarTudo->click();
    EXPECT_EQ(recebimento->TotalValor, Currency::FromInt(140));
    EXPECT_EQ(recebimento->TotalJuros, Currency::FromInt(4));
    EXPECT_EQ(recebimento->TotalDescontos, Currency::FromInt(1));
    // Per row 100 + 2 - 0.50 = 101.50 and 40 + 2 - 0.50 = 41.50, together 143.
    EXPECT_EQ(recebimento->Total, Currency::FromInt(143));
    EXPECT_EQ(recebimento->lbJuros->text(), "Juros : 4,00");
    EXPECT_EQ(recebimento->lbTotal->text(), "Total : 143,00");
}

}  // namespace
}  // namespace registrations
