/*
 * Edits and lists the butcher routines: a whole piece with its weight and cost, split into cuts.
 * The tab's working state is the text in its widgets; Ler turns it back into a routine, and
 * DadosAlterados derives the loss, the unit cost and the cuts' total from that. FAtualizando marks
 * the stretches where code rather than the user fills the widgets, so their change signals do not
 * recalculate from a half-filled tab. The list opens the tab, hands its result to
 * GravarRotinaAcougue, and passes the selected row to the closing dialog, reloading afterwards.
 */
#include "products/butcher/ui/frm_rotina_acougue.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/registro_comandos.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/report/display_format.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data_hora.h"
#include "products/butcher/store/repositorio_rotina_acougue.h"
#include "products/butcher/ui/frm_rotina_acougue_fechamento.h"
#include "products/butcher/ui/relatorios_rotina_acougue.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::base::Currency;
using namespace mensagens_telas_rotina;

namespace {

// Column positions in grdCortes, in the order of the titles given to MontarItens. The product
// column holds a combo as cell widget, the quantity column an ordinary table item, so the two are
// read in different ways.
enum ColunaCorte { ccProduto = 0, ccQuantidade = 1 };

// One holder for the whole program, created on first use and returned by reference so that
// DefinirRepositorio can assign through it. While the function in it is empty, AbrirCadastro uses
// CriarRepositorioRotinaAcougue.
std::function<std::unique_ptr<IRepositorioRotinaAcougue>()>& FabricaRepositorio() {
    static std::function<std::unique_ptr<IRepositorioRotinaAcougue>()> f;
    return f;
}

// The same kind of holder for the closing step; while it is empty, ProcessarClick opens the real
// dialog.
std::function<bool(int, const QString&, double)>& Fechamento() {
    static std::function<bool(int, const QString&, double)> f;
    return f;
}

// Three decimals with thousands grouping, as the tab's editors show weights and amounts.
QString Texto3(Currency Valor) {
    // The mask is written with comma for grouping and dot for decimals; the Brazilian settings
    // swap them in the result, so 1600 becomes "1.600,000".
    return platform::report::FormatFloat(QStringLiteral(",#0.000"), Valor,
                                         platform::base::TFormatSettings::Brazilian());
}

// Text that cannot be read as a value counts as zero, so a recalculation in the middle of typing
// goes on instead of failing. "1.000,5" is read as 1000.5.
Currency Valor(const QString& Texto) {
    return platform::base::LerValorDigitado(Texto).value_or(Currency());
}

// Midnight of the day; an invalid date gives a null moment rather than midnight of nothing.
QDateTime DataHora(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

}  // namespace

// ---- edit tab ----

TfrmRotinaAcougueCadastro::TfrmRotinaAcougueCadastro(QWidget* parent)
    : TfrmDocumentoItensCadastro(
          parent, {QString::fromUtf8("Deseja remover o corte selecionado?"), kSubstituir}) {
    setObjectName(QStringLiteral("frmRotinaAcougueCadastro"));
    setWindowTitle(kTitulo);
    QFormLayout* f = MontarCabecalho();
    auto* execucao = new QHBoxLayout;
    edExecucao = new platform::ui::TEditorDataHora(tbsDados);
    edExecucao->setObjectName(QStringLiteral("edExecucao"));
    btHoje = new QPushButton(QStringLiteral("Hoje"), tbsDados);
    btHoje->setObjectName(QStringLiteral("btHoje"));
    btAgora = new QPushButton(QStringLiteral("Agora"), tbsDados);
    btAgora->setObjectName(QStringLiteral("btAgora"));
    execucao->addWidget(edExecucao);
    for (QPushButton* b : {btHoje, btAgora}) {
        // An auto-default button inside a dialog can be pressed by Enter; without this, Enter in a
        // field could overwrite the execution moment.
        b->setAutoDefault(false);
        execucao->addWidget(b);
    }
    execucao->addStretch();
    cbProduto = new platform::ui::TComboColunas(tbsDados);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    cbProduto->setMinimumWidth(420);
    cbProduto->DefinirColunas({QStringLiteral("Produto"), QStringLiteral("Itens Receita")});
    cbProduto->AlinharDireita({1});
    // Builds a right-aligned number field. The loss and the unit cost are read-only because
    // DadosAlterados writes them from the other values.
    const auto numero = [this](const char* nome, bool somenteLeitura) {
        auto* e = new QLineEdit(tbsDados);
        e->setObjectName(QLatin1String(nome));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(160);
        e->setReadOnly(somenteLeitura);
        return e;
    };
    edPesoTotal = numero("edPesoTotal", false);
    edPerda = numero("edPerda", true);
    edCustoTotal = numero("edCustoTotal", false);
    edCustoUnitario = numero("edCustoUnitario", true);
    f->addRow(QString::fromUtf8("Data Execução"), execucao);
    f->addRow(QStringLiteral("Produto a ser desmembrado."), cbProduto);
    f->addRow(QStringLiteral("Peso Total KG"), edPesoTotal);
    f->addRow(QStringLiteral("Perca Total KG"), edPerda);
    f->addRow(QStringLiteral("Preço Custo Total R$"), edCustoTotal);
    f->addRow(QString::fromUtf8("Preço Unitário R$"), edCustoUnitario);

    // Created before the grid because MontarItens takes it as the label of the cuts' total.
    lbSomaCortes = new QLabel;
    lbSomaCortes->setObjectName(QStringLiteral("lbSomaCortes"));
    lbSomaCortes->setAlignment(Qt::AlignRight);
    grdCortes = MontarItens(QStringLiteral("Produtos / Membros"), {}, "grdCortes",
                            {QString::fromUtf8("Descrição"), QStringLiteral("Quantidade")},
                            ccProduto, QSize(600, 180), lbSomaCortes);
    grdCortes->setColumnWidth(ccQuantidade, 130);

    connect(btHoje, &QPushButton::clicked, this,
            [this] { edExecucao->DefinirDataHora(DataHora(QDate::currentDate())); });
    connect(btAgora, &QPushButton::clicked, this,
            [this] { edExecucao->DefinirDataHora(QDateTime::currentDateTime()); });
    // Just the typed inputs are connected. The loss and the unit cost are results of
    // DadosAlterados, and the execution moment enters none of its sums.
    for (QLineEdit* e : {edPesoTotal, edCustoTotal})
        connect(e, &QLineEdit::textChanged, this, [this] { DadosAlterados(); });
    connect(cbProduto, &QComboBox::currentIndexChanged, this, [this] { DadosAlterados(); });
    // Fires for quantities set by code as well as typed ones, which is why AdicionarLinha raises
    // FAtualizando while it builds a row.
    connect(grdCortes, &QTableWidget::itemChanged, this, [this] { DadosAlterados(); });
}

void TfrmRotinaAcougueCadastro::Abrir(int Codigo) {
    // Holds back DadosAlterados while the combo, the fields and the grid are filled one after
    // another; the call at the end recalculates once from the complete tab.
    FAtualizando = true;
    FProdutos = ListarProdutosDesmembramento(false);
    // Needed before ExibirItens: AdicionarLinha fills the combo of a cut from this list.
    FMembros = ListarProdutosDesmembramento(true);
    const TRotinaAcougue r = CarregarDocumento(
        Codigo, [](int c) { return CarregarRotinaAcougue(c); },
        NovaRotinaAcougue(DataHora(QDate::currentDate())), mensagens_rotina::kAberta);
    // Ler starts from this copy, so whatever the tab has no widget for, such as the routine's
    // number, comes back unchanged.
    FCarregada = r;
    cbProduto->Limpar();
    for (const TProdutoDesmembramento& p : FProdutos)
        cbProduto->AdicionarLinha({p.Descricao, QString::number(p.ItensReceita)}, p.Codigo);
    SelecionarProduto(*cbProduto, r.Produto);
    edExecucao->DefinirDataHora(r.Execucao);
    edPesoTotal->setText(Texto3(r.PesoTotal));
    edCustoTotal->setText(Texto3(r.CustoTotal));
    ExibirItens(r.Cortes);
    FAtualizando = false;
    DefinirTitulo(kTitulo, r.Codigo > 0);
    // A new routine has number 0, and its label stays blank.
    lbCodigo->setText(r.Codigo > 0 ? QString::number(r.Codigo) : QString());
    DadosAlterados();
}

// Appends a row with its member combo and quantity, without recalculating; a caller that needs new
// totals calls DadosAlterados afterwards.
void TfrmRotinaAcougueCadastro::AdicionarLinha(int Produto, Currency Quantidade) {
    // The previous value is put back at the end instead of false: within Abrir the flag must stay
    // raised after the row is done. Without the flag, a signal from the half-built row would let
    // Ler reach a quantity cell that has no item yet.
    const bool atualizando = FAtualizando;
    FAtualizando = true;
    const int linha = grdCortes->rowCount();
    grdCortes->insertRow(linha);
    auto* produto = new platform::ui::TComboColunas(grdCortes);
    produto->DefinirColunas({QStringLiteral("Produto"), QStringLiteral("Unidade"),
                             QString::fromUtf8("Permite Fração"), QString::fromUtf8("Produção")});
    for (const TProdutoDesmembramento& m : FMembros)
        produto->AdicionarLinha({m.Descricao, m.Unidade, m.PermiteFracao, m.Producao}, m.Codigo);
    SelecionarProduto(*produto, Produto);
    grdCortes->setCellWidget(linha, ccProduto, produto);
    auto* quantidade = new QTableWidgetItem(Texto3(Quantidade));
    quantidade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdCortes->setItem(linha, ccQuantidade, quantidade);
    connect(produto, &QComboBox::currentIndexChanged, this, [this] { DadosAlterados(); });
    FAtualizando = atualizando;
    grdCortes->setCurrentCell(linha, ccQuantidade);
}

// Rebuilds the grid from scratch and leaves the totals alone; Abrir recalculates after it.
void TfrmRotinaAcougueCadastro::ExibirItens(const QVector<TItemDocumento>& Cortes) {
    const bool atualizando = FAtualizando;
    FAtualizando = true;
    // Dropping the rows also removes their combos and items, so no old cut mixes with the new
    // ones.
    grdCortes->setRowCount(0);
    for (const TCorteRotinaAcougue& c : Cortes)
        AdicionarLinha(c.Produto, c.Quantidade);
    FAtualizando = atualizando;
}

void TfrmRotinaAcougueCadastro::AdicionarItem() {
    // Product 0 is also what Ler reports for a combo without a choice. The row is added silently,
    // hence the explicit recalculation below.
    AdicionarLinha(0, Currency::FromInt(1));
    DadosAlterados();
}

TRotinaAcougue TfrmRotinaAcougueCadastro::Ler() const {
    TRotinaAcougue r = FCarregada;
    r.Execucao = edExecucao->DataHora();
    r.Produto = cbProduto->currentIndex() >= 0 ? cbProduto->currentData().toInt() : 0;
    r.PesoTotal = Valor(edPesoTotal->text());
    r.CustoTotal = Valor(edCustoTotal->text());
    // The cuts are taken from the grid alone; those in the loaded copy would otherwise appear
    // twice.
    r.Cortes.clear();
    for (int i = 0; i < grdCortes->rowCount(); ++i) {
        TCorteRotinaAcougue c;
        const platform::ui::TComboColunas* produto = Membro(i);
        c.Produto = produto && produto->currentIndex() >= 0 ? produto->currentData().toInt() : 0;
        // Relies on AdicionarLinha having given the row its quantity item; a row inserted in
        // another way would have a null item here.
        c.Quantidade = Valor(grdCortes->item(i, ccQuantidade)->text());
        r.Cortes.append(c);
    }
    return r;
}

platform::ui::TComboColunas* TfrmRotinaAcougueCadastro::Membro(int Linha) const {
    return qobject_cast<platform::ui::TComboColunas*>(grdCortes->cellWidget(Linha, ccProduto));
}

// Recalculates from what is shown. With weight 20, cost 50 and cuts of 12.5 and 4, the total is
// 16,500, the loss 3,500 and the unit cost 2,500.
void TfrmRotinaAcougueCadastro::DadosAlterados() {
    if (FAtualizando)
        return;
    const TRotinaAcougue r = Ler();
    FAtualizando = true;
    const QString perda = Texto3(PerdaRotina(r));
    const QString unitario = Texto3(CustoUnitarioRotina(r.CustoTotal, r.PesoTotal));
    // Unchanged text is not set again, since setText would drop the field's selection and move its
    // cursor.
    if (edPerda->text() != perda)
        edPerda->setText(perda);
    if (edCustoUnitario->text() != unitario)
        edCustoUnitario->setText(unitario);
    lbSomaCortes->setText(Texto3(PesoCortes(r)));
    FAtualizando = false;
}

void TfrmRotinaAcougueCadastro::ImportarReceitaClick() {
    const TRotinaAcougue r = Ler();
    // Both must be above zero. Empty or unreadable text was read as zero by Valor, so it is
    // refused here too.
    if (r.PesoTotal <= Currency() || r.CustoTotal <= Currency()) {
        AvisarValidacao(kInformePesoCusto);
        return;
    }
    // The loader borrows the local r by reference, so it may run only while this call lasts.
    ImportarReceita([&r] { return CarregarReceitaDesmembramento(r.Produto); });
}

// ---- list ----

void TfrmRotinaAcougueManutencao::DefinirRepositorio(
    std::function<std::unique_ptr<IRepositorioRotinaAcougue>()> Criar) {
    // Affects all later saves in the program until replaced; an empty function brings the default
    // repository back.
    FabricaRepositorio() = std::move(Criar);
}

void TfrmRotinaAcougueManutencao::DefinirFechamento(
    std::function<bool(int, const QString&, double)> Fechar) {
    Fechamento() = std::move(Fechar);
}

TfrmRotinaAcougueManutencao::TfrmRotinaAcougueManutencao(QWidget* parent)
    : TfrmDocumentoEstoqueManutencao(
          parent, DocumentoProducao(kTitulo, QString::fromUtf8("rotina de açougue"),
                                    {"ID_PRODUTO_DESMEMBRAVEL", kTitulo, 120}, 300,
                                    {"QUANT_TOTAL", QStringLiteral("Peso total"), 100},
                                    QStringLiteral(",0.000"), QString::fromUtf8("Execução"),
                                    ListarRotinasAcougue)) {
    setObjectName(QStringLiteral("frmRotinaAcougueManutencao"));
    btnProcessar = CriarComandoBarra(
        "btnProcessar", QStringLiteral("Processar rotina"), QStringLiteral("Processar rotina"),
        QString::fromUtf8("Inicia o processamento da rotina de açougue selecionada."));
    btnImprimir = CriarComandoImpressao(
        "btnImprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir rotina"),
        QString::fromUtf8("Prepara a impressão da rotina de açougue selecionada."),
        [](int Codigo) { TfrmPreviaRotinaAcougue::Exibir(Codigo); });
    Ligar(btnProcessar, [this] { ProcessarClick(); });
}

void TfrmRotinaAcougueManutencao::AtualizarComandos(const TEstadoComandos& e) {
    // A closed routine cannot be processed again, and processing asks for the same right as
    // editing.
    btnProcessar->setEnabled(e.Lista && e.Aberta && e.Editar);
}

void TfrmRotinaAcougueManutencao::AbrirCadastro(int Codigo) {
    AbrirFicha<TfrmRotinaAcougueCadastro, EGravacaoRotinaIndeterminada>(
        Codigo, [](const TRotinaAcougue& Original, const TRotinaAcougue& Rotina, bool PodeGravar) {
            // The repository is made anew for a save and lives until the lambda returns. The first
            // pair of parentheses fetches the holder, the second calls the function in it.
            auto repositorio =
                FabricaRepositorio() ? FabricaRepositorio()() : CriarRepositorioRotinaAcougue();
            return GravarRotinaAcougue(*repositorio, Original, Rotina, PodeGravar);
        });
}

void TfrmRotinaAcougueManutencao::ExcluirDocumento(int Codigo) {
    try {
        ExcluirRotinaAcougue(Codigo);
    } catch (...) {
        // The list is reloaded on failure as well, so it shows what the database holds now; the
        // error then goes on to the caller.
        Recarregar(0);
        throw;
    }
    Recarregar(0);
}

void TfrmRotinaAcougueManutencao::ProcessarClick() {
    // This method is public and can be called without the action, so the command's own condition
    // is checked again.
    if (!btnProcessar->isEnabled())
        return;
    const int codigo = CodigoSelecionado();
    if (Lista.Value(QStringLiteral("DT_FABRICACAO")).isNull()) {
        TMensagemControl::ShowErro(kSemExecucao);
        return;
    }
    const QString descricao = Lista.Value(QStringLiteral("PROD_DESCRICAO")).toString();
    const QVariant total = Lista.Value(QStringLiteral("QUANT_TOTAL"));
    const double peso = total.metaType() == QMetaType::fromType<Currency>()
                            ? total.value<Currency>().ToDouble()
                            : total.toDouble();
    // The answer is not used: the list is reloaded whether the closing went through or not, with
    // the same routine selected.
    if (Fechamento())
        Fechamento()(codigo, descricao, peso);
    else
        TfrmRotinaAcougueFechamento::Executar(codigo, descricao, peso);
    Recarregar(codigo);
}

void RegistrarTelasRotinaAcougue(framework::TRegistroComandos& Comandos) {
    TfrmDocumentoEstoqueManutencao::RegistrarLista<TfrmRotinaAcougueManutencao>(
        Comandos, QStringLiteral("TfrmRotinaAcougueManutencao"),
        QStringLiteral("btnRotinaAcougue"));
}

}  // namespace products
