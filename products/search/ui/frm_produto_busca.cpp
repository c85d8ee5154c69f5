/*
 * Runs a modal product search and hands the chosen row's code back to the caller. In normal mode a
 * query object fills the filter combos and answers searches; in component mode it is never created
 * and a free function searches the kit components or third-party inputs. Either way BuscarClick
 * loads the rows into the Dados table, and btConfirmaClick reads the code from its current row.
 * The filter panel is a draft: its combos count for nothing until Aplicar copies them into
 * FFiltrosAplicados, which later searches start from. Restrictions or component settings must be
 * given before exec(), because showing the window may already search.
 */
#include "products/search/ui/frm_produto_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using platform::db::FieldType;
using platform::db::MemoryField;

namespace {

const QString kSeparadorFiltros = QStringLiteral("   |   ");

// A push button inside a QDialog is auto-default unless told otherwise, so Enter could press one
// of them. Turning that off leaves Enter to FormKeyDown, which searches when the text field has
// the focus.
QPushButton* Botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Builds the widgets, the result table and the grid columns for both modes, then stops early in
// component mode. The widgets exist in either mode, so other methods may use their pointers
// without a null check; FConsulta is the one that may be null.
TfrmProdutoBusca::TfrmProdutoBusca(QWidget* parent, bool BuscaComponente)
    : framework::TfrmBasicaBusca(parent), FBuscaComponente(BuscaComponente) {
    setObjectName(QStringLiteral("frmProdutoBusca"));
    setWindowTitle(QStringLiteral("Buscar produto"));
    lbDescTela->setText(QStringLiteral("Buscar produto"));

    auto* busca = new QWidget(pnCorpo);
    auto* coluna = new QVBoxLayout(busca);
    coluna->setContentsMargins(0, 0, 0, 4);
    auto* linha = new QHBoxLayout;
    edBusca = new QLineEdit(busca);
    edBusca->setObjectName(QStringLiteral("edBusca"));
    edBusca->setMaxLength(255);
    edBusca->setPlaceholderText(
        QString::fromUtf8("Código, código de barras, referência ou descrição"));
    edBusca->setToolTip(edBusca->placeholderText());
    btBuscar = Botao(QStringLiteral("Buscar"), "btBuscar", busca);
    btLimparBusca = Botao(QStringLiteral("Limpar busca"), "btLimparBusca", busca);
    btFiltros = Botao(QStringLiteral("Filtros"), "btFiltros", busca);
    linha->addWidget(edBusca, 1);
    linha->addWidget(btBuscar);
    linha->addWidget(btLimparBusca);
    linha->addWidget(btFiltros);
    coluna->addLayout(linha);
    auto* linha2 = new QHBoxLayout;
    ckSomenteAtivos = new QCheckBox(QStringLiteral("Somente produtos ativos"), busca);
    ckSomenteAtivos->setObjectName(QStringLiteral("ckSomenteAtivos"));
    ckSomenteAtivos->setChecked(true);
    lbResumoFiltros = new QLabel(busca);
    lbResumoFiltros->setObjectName(QStringLiteral("lbResumoFiltros"));
    lbResumoFiltros->hide();
    linha2->addWidget(ckSomenteAtivos);
    linha2->addWidget(lbResumoFiltros, 1);
    coluna->addLayout(linha2);
    // Index 0 puts the search rows above whatever the base form already placed in pnCorpo. This
    // relies on the layout of pnCorpo being a QVBoxLayout.
    qobject_cast<QVBoxLayout*>(pnCorpo->layout())->insertWidget(0, busca);

    // The filter panel floats over the grid, under the "Filtros" button.
    pnFiltros = new QFrame(this);
    pnFiltros->setObjectName(QStringLiteral("pnFiltros"));
    pnFiltros->setFrameShape(QFrame::StyledPanel);
    pnFiltros->setAutoFillBackground(true);
    auto* form = new QFormLayout(pnFiltros);
    cbMarca = new QComboBox(pnFiltros);
    cbMarca->setObjectName(QStringLiteral("cbMarca"));
    cbDepartamento = new QComboBox(pnFiltros);
    cbDepartamento->setObjectName(QStringLiteral("cbDepartamento"));
    cbSecao = new QComboBox(pnFiltros);
    cbSecao->setObjectName(QStringLiteral("cbSecao"));
    for (QComboBox* c : {cbMarca, cbDepartamento, cbSecao})
        c->setMinimumWidth(240);
    ckSomentePesaveis = new QCheckBox(QString::fromUtf8("Somente produtos pesáveis"), pnFiltros);
    ckSomentePesaveis->setObjectName(QStringLiteral("ckSomentePesaveis"));
    form->addRow(QStringLiteral("Marca"), cbMarca);
    form->addRow(QStringLiteral("Departamento"), cbDepartamento);
    form->addRow(QString::fromUtf8("Seção"), cbSecao);
    form->addRow(ckSomentePesaveis);
    auto* botoes = new QHBoxLayout;
    btLimparFiltros = Botao(QStringLiteral("Limpar filtros"), "btLimparFiltros", pnFiltros);
    btCancelarFiltros = Botao(QStringLiteral("Cancelar"), "btCancelarFiltros", pnFiltros);
    btAplicarFiltros = Botao(QStringLiteral("Aplicar"), "btAplicarFiltros", pnFiltros);
    botoes->addWidget(btLimparFiltros);
    botoes->addStretch();
    botoes->addWidget(btCancelarFiltros);
    botoes->addWidget(btAplicarFiltros);
    form->addRow(botoes);
    // No layout manages the panel, so it must size itself to its contents.
    pnFiltros->adjustSize();
    pnFiltros->hide();

    connect(btBuscar, &QPushButton::clicked, this, [this] { BuscarClick(); });
    connect(btLimparBusca, &QPushButton::clicked, this, [this] { LimparBuscaClick(); });
    connect(btFiltros, &QPushButton::clicked, this, [this] { FiltrosClick(); });
    connect(btAplicarFiltros, &QPushButton::clicked, this, [this] { AplicarFiltrosClick(); });
    connect(btCancelarFiltros, &QPushButton::clicked, this, [this] { CancelarFiltrosClick(); });
    connect(btLimparFiltros, &QPushButton::clicked, this, [this] { LimparFiltrosClick(); });
    // Choosing a department reloads the sections. CarregarOpcoes runs after this connection, yet
    // doesn't trigger it, because PreencherCombo blocks the combo's signals while it fills it.
    connect(cbDepartamento, &QComboBox::currentIndexChanged, this,
            [this] { DepartamentoAlterado(); });

    // The order of the fields is a contract with PreencherResultado, which appends its values by
    // position. Adding, removing or moving a field here needs the same change there.
    Dados.Clear();
    const auto campo = [this](const char* nome, FieldType tipo, int tamanho, const QString& rotulo,
                              const QString& formato = QString()) {
        MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        f.size = tamanho;
        f.readOnly = true;
        f.displayName = rotulo;
        f.displayFormat = formato;
        Dados.AddField(f);
    };
    campo("PROD_IDPRODUTO", FieldType::Integer, 0, QString::fromUtf8("Cód."), "00000");
    campo("PROD_DESCRICAO", FieldType::VarChar, 100, QString::fromUtf8("Descrição"));
    campo("PROD_VLRUNITARIO", FieldType::Numeric, 0, QString::fromUtf8("Valor unitário"));
    campo("PROD_UTILIZA3DECIMAIS", FieldType::VarChar, 1, QString());
    campo("PROD_QTESTOQUE", FieldType::Numeric, 0, QStringLiteral("Estoque"));
    // The unit value as shown: two or three decimals by the row's product.
    campo("VALOR_EXIBICAO", FieldType::VarChar, 0, QString::fromUtf8("Valor unitário"));
    campo("ESTOQUE_EXIBICAO", FieldType::VarChar, 0, QStringLiteral("Estoque"));
    // The grid shows the two formatted text fields; the numeric price and stock stay in the table
    // without a column of their own.
    gridDados->DefinirColunas({{"PROD_IDPRODUTO", QString::fromUtf8("Cód."), 70},
                               {"PROD_DESCRICAO", QString::fromUtf8("Descrição"), 330},
                               {"VALOR_EXIBICAO", QString::fromUtf8("Valor unitário"), 110},
                               {"ESTOQUE_EXIBICAO", QStringLiteral("Estoque"), 100}});
    resize(760, 480);

    // Component mode returns before the query object is created. FConsulta stays null, and the
    // filter button is hidden because its combos have nothing to offer here.
    if (FBuscaComponente) {
        edBusca->setPlaceholderText(QString::fromUtf8("Código ou descrição"));
        edBusca->setToolTip(edBusca->placeholderText());
        btFiltros->hide();
        pnFiltros->hide();
        return;
    }
    try {
        // If creating the query fails, FConsulta stays null and each later search reports that the
        // search is unavailable. If only CarregarOpcoes fails, the query is kept and searching
        // still works, with combos that may be empty.
        FConsulta = std::make_unique<TConsultaBuscaProdutoFireDAC>(framework::kDefinicaoConexao);
        CarregarOpcoes();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

TfrmProdutoBusca::~TfrmProdutoBusca() = default;

void TfrmProdutoBusca::CarregarOpcoes() {
    PreencherCombo(cbMarca, FConsulta->ListarMarcas());
    PreencherCombo(cbDepartamento, FConsulta->ListarDepartamentos());
    // No department is chosen yet, so the section combo gets just its blank entry;
    // DepartamentoAlterado fills it later.
    PreencherCombo(cbSecao, {});
}

// Replaces the entries and selects the blank one. The blocker silences currentIndexChanged until
// the method returns; without it, filling cbDepartamento would run a section query for changes the
// user didn't make.
void TfrmProdutoBusca::PreencherCombo(QComboBox* Combo, const QVector<TOpcaoBuscaProduto>& Opcoes) {
    const QSignalBlocker bloqueio(Combo);
    Combo->clear();
    // The blank entry carries code 0, which CodigoCombo returns and PartesFiltros treats as no
    // filter.
    Combo->addItem(QString(), 0);
    for (const auto& o : Opcoes)
        Combo->addItem(o.Descricao, o.Codigo);
    Combo->setCurrentIndex(0);
}

// An empty combo has index -1, as after a failed load, and counts as code 0 like the blank entry.
int TfrmProdutoBusca::CodigoCombo(const QComboBox* Combo) {
    return Combo->currentIndex() < 0 ? 0 : Combo->currentData().toInt();
}

// Codes below 1 and codes missing from the list both fall back to the blank entry. Signals are not
// blocked here: selecting another department must reload the sections.
void TfrmProdutoBusca::SelecionarCombo(QComboBox* Combo, int Codigo) {
    const int i = Codigo < 1 ? 0 : Combo->findData(Codigo);
    Combo->setCurrentIndex(i < 0 ? 0 : i);
}

// Call this before the window is shown: showEvent decides from these two fields whether to search
// at once, and BuscarClick adds them to each normal search.
void TfrmProdutoBusca::DefinirRestricao(TTipoProdutoBusca Tipo, const QVector<int>& Codigos) {
    FTipo = Tipo;
    FCodigos = Codigos;
}

void TfrmProdutoBusca::DefinirComponente(const QString& Definicao, bool Terceiros) {
    FDefinicaoComponente = Definicao;
    FSomenteTerceiros = Terceiros;
    const QString titulo = Terceiros ? QStringLiteral("Buscar insumo de terceiros")
                                     : QStringLiteral("Buscar componente do kit");
    setWindowTitle(titulo);
    lbDescTela->setText(titulo);
}

// Runs the dialog modally and copies its code out before the local window is destroyed. Codigo is
// zeroed first, so a cancelled dialog leaves 0 rather than the caller's old value; an accepted one
// without a positive code also counts as cancelled.
bool TfrmProdutoBusca::Selecionar(QWidget* Proprietario, TTipoProdutoBusca Tipo,
                                  const QVector<int>& Codigos, int& Codigo) {
    Codigo = 0;
    TfrmProdutoBusca janela(Proprietario);
    janela.DefinirRestricao(Tipo, Codigos);
    if (janela.exec() != QDialog::Accepted || janela.FCodigo <= 0)
        return false;
    Codigo = janela.FCodigo;
    return true;
}

// The result of Selecionar can be ignored, since codigo is 0 exactly when it returns false. Before
// a main window exists, the active window becomes the owner.
int TfrmProdutoBusca::ProcurarProduto() {
    int codigo = 0;
    QWidget* dono = framework::JanelaPrincipal();
    Selecionar(dono ? dono : QApplication::activeWindow(), TTipoProdutoBusca::tpbSemRestricao, {},
               codigo);
    return codigo;
}

// Same contract as Selecionar, but the connection definition comes from the caller and is used
// when the search runs.
bool TfrmProdutoBusca::SelecionarComponente(QWidget* Proprietario, const QString& Definicao,
                                            bool Terceiros, int& Codigo) {
    Codigo = 0;
    TfrmProdutoBusca janela(Proprietario, true);
    janela.DefinirComponente(Definicao, Terceiros);
    if (janela.exec() != QDialog::Accepted || janela.FCodigo <= 0)
        return false;
    Codigo = janela.FCodigo;
    return true;
}

// A restricted list is expected to be short enough to show at once, so a kind or a code list
// starts the search. An unrestricted one waits for the user, and so does component mode.
void TfrmProdutoBusca::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    edBusca->setFocus();
    if (!FBuscaComponente && (FTipo != TTipoProdutoBusca::tpbSemRestricao || !FCodigos.isEmpty()))
        BuscarClick();
}

// Enter in the text field, on the main keys or the keypad, searches and is reported as handled, so
// the base form doesn't also act on it. Elsewhere the base form decides.
bool TfrmProdutoBusca::FormKeyDown(QKeyEvent& tecla) {
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) && edBusca->hasFocus()) {
        BuscarClick();
        return true;
    }
    return framework::TfrmBasicaBusca::FormKeyDown(tecla);
}

void TfrmProdutoBusca::PreencherResultado(const QVector<TProdutoBusca>& Produtos) {
    Dados.Close();
    Dados.Open();
    // Values follow the field order set in the constructor. Prices get three decimals when
    // TresDecimais is "S": 1234.567 reads "1.234,567", while 20.5 with "N" reads "20,50". Stock
    // always takes the two-decimal form.
    for (const auto& p : Produtos)
        Dados.Append({p.Codigo, p.Descricao, QVariant::fromValue(p.ValorUnitario), p.TresDecimais,
                      QVariant::fromValue(p.Estoque),
                      TextoValorProduto(p.ValorUnitario, p.TresDecimais == QLatin1String("S")),
                      TextoValorProduto(p.Estoque, false)});
    // Moves to the first row after loading, so that confirming straight away returns the top
    // result.
    Dados.First();
    DadosAlterados();
}

// The single search path, used by the buttons, Enter, showEvent and the filter panel. Errors from
// both modes end in the same handler, so callers need not catch anything.
void TfrmProdutoBusca::BuscarClick() {
    const QString texto = edBusca->text().trimmed();
    try {
        if (FBuscaComponente) {
            PreencherResultado(
                BuscarComponentesProduto(FDefinicaoComponente, texto, FSomenteTerceiros));
            return;
        }
        // Thrown into this method's own handler, so a missing query clears the grid and shows a
        // message like a failed search.
        if (!FConsulta)
            throw platform::db::DbError(
                QString::fromUtf8("A busca de produtos não está disponível."));
        // Works on a copy, so the kind, codes, text and active flag of this search never leak into
        // the applied filters. Edits still pending in the panel are ignored.
        TCriteriosBuscaProduto c = FFiltrosAplicados;
        c.Tipo = FTipo;
        c.Codigos = FCodigos;
        c.SomenteAtivos = ckSomenteAtivos->isChecked();
        c.TextoRapido = texto;
        PreencherResultado(FConsulta->Buscar(c));
    } catch (const std::exception& e) {
        // Empties the list before the message appears, so rows from the previous search don't pass
        // for the result of this one.
        Dados.Close();
        DadosAlterados();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// Clears just the text; the applied filters and the active-only box still limit the new search.
void TfrmProdutoBusca::LimparBuscaClick() {
    edBusca->clear();
    BuscarClick();
    edBusca->setFocus();
}

// Toggles the panel. Opening it reloads the controls from the applied filters, which discards
// edits left by a cancelled visit.
void TfrmProdutoBusca::FiltrosClick() {
    if (FBuscaComponente)
        return;
    if (pnFiltros->isVisible()) {
        pnFiltros->hide();
        edBusca->setFocus();
        return;
    }
    SelecionarCombo(cbMarca, FFiltrosAplicados.Marca);
    // The department must come before the section: if it changes, DepartamentoAlterado rebuilds
    // cbSecao and selects the blank entry, which would undo a section chosen earlier.
    SelecionarCombo(cbDepartamento, FFiltrosAplicados.Departamento);
    SelecionarCombo(cbSecao, FFiltrosAplicados.Secao);
    ckSomentePesaveis->setChecked(FFiltrosAplicados.SomentePesaveis);
    pnFiltros->adjustSize();
    MostrarPainelFiltros(pnFiltros, btFiltros);
    cbMarca->setFocus();
}

// Refilling always returns cbSecao to blank, so a section of the former department can't stay
// selected. After a failed query just the blank entry remains.
void TfrmProdutoBusca::DepartamentoAlterado() {
    if (!FConsulta)
        return;
    try {
        PreencherCombo(cbSecao, FConsulta->ListarSecoes(CodigoCombo(cbDepartamento)));
    } catch (const std::exception& e) {
        PreencherCombo(cbSecao, {});
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// The one place that changes FFiltrosAplicados. The summary is updated before the search, so it
// shows the applied filters even if the search fails.
void TfrmProdutoBusca::AplicarFiltrosClick() {
    FFiltrosAplicados.Marca = CodigoCombo(cbMarca);
    FFiltrosAplicados.Departamento = CodigoCombo(cbDepartamento);
    FFiltrosAplicados.Secao = CodigoCombo(cbSecao);
    FFiltrosAplicados.SomentePesaveis = ckSomentePesaveis->isChecked();
    AtualizarResumoFiltros();
    pnFiltros->hide();
    BuscarClick();
}

// Needs no undo, because FiltrosClick restores the controls the next time the panel opens.
void TfrmProdutoBusca::CancelarFiltrosClick() {
    pnFiltros->hide();
    edBusca->setFocus();
}

// Resets the controls alone; the applied filters and the list change when Aplicar is pressed.
void TfrmProdutoBusca::LimparFiltrosClick() {
    SelecionarCombo(cbMarca, 0);
    SelecionarCombo(cbDepartamento, 0);
    SelecionarCombo(cbSecao, 0);
    ckSomentePesaveis->setChecked(false);
}

// Looks up names in the combos by the applied codes, not by the current selection. A code that is
// no longer listed, such as a section after the department changed, appears as its number.
QStringList TfrmProdutoBusca::PartesFiltros() const {
    const auto texto = [](const QComboBox* c, int codigo) {
        const int i = c->findData(codigo);
        return i < 0 ? QString::number(codigo) : c->itemText(i);
    };
    QStringList partes;
    if (FFiltrosAplicados.Marca > 0)
        partes << QStringLiteral("Marca: ") + texto(cbMarca, FFiltrosAplicados.Marca);
    if (FFiltrosAplicados.Departamento > 0)
        partes << QStringLiteral("Departamento: ") +
                      texto(cbDepartamento, FFiltrosAplicados.Departamento);
    if (FFiltrosAplicados.Secao > 0)
        partes << QString::fromUtf8("Seção: ") + texto(cbSecao, FFiltrosAplicados.Secao);
    if (FFiltrosAplicados.SomentePesaveis)
        partes << QString::fromUtf8("Somente pesáveis");
    return partes;
}

void TfrmProdutoBusca::AtualizarResumoFiltros() {
    const QStringList partes = PartesFiltros();
    // The number counts the kinds of filter in use: brand and department together give "Filtros
    // (2)".
    btFiltros->setText(partes.isEmpty() ? QStringLiteral("Filtros")
                                        : QStringLiteral("Filtros (%1)").arg(partes.size()));
    const QString resumo = partes.join(kSeparadorFiltros);
    lbResumoFiltros->setText(resumo);
    lbResumoFiltros->setToolTip(resumo);
    lbResumoFiltros->setVisible(!partes.isEmpty());
}

// Without a selected row the dialog stays open and FCodigo keeps its value. The code must be
// stored before the base handler runs, since the static selection methods read it once exec()
// ends.
void TfrmProdutoBusca::btConfirmaClick() {
    if (!TemRegistroSelecionado())
        return;
    FCodigo = Dados.Value(QStringLiteral("PROD_IDPRODUTO")).toInt();
    FRetorno = FCodigo;
    framework::TfrmBasicaBusca::btConfirmaClick();
}

}  // namespace products
