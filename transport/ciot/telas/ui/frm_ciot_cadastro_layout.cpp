// The CIOT register tab's layout: its pages of labelled fields, the grids of the installments,
// drivers, documents and trailers with their cell editors, the declaration page and the history.
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

#include "transport/ciot/telas/ui/editor_valor_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro_campos.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/forms/ui/campo_senha.h"
#include "platform/report/display_format.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/teclas_formulario.h"
#include "transport/ciot/operacao/core/regras_rascunho_ciot.h"

namespace transport {

using namespace campos_cadastro_ciot;

namespace {

// The editors of the grids' cells by column: text of a length, a fixed list, a date, a
// four-place value or an integer.
struct TColunaFichaCIOT {
    enum TTipo { Texto, Lista, Data, Valor, Inteiro };
    // The defaults let a column be written as its type alone, as in {TColunaFichaCIOT::Data}, and
    // make an empty description a text column without a limit.
    TColunaFichaCIOT(TTipo tipo = Texto, int tamanho = 0, QStringList itens = {})
        : Tipo(tipo), Tamanho(tamanho), Itens(std::move(itens)) {}
    TTipo Tipo;
    // Only text columns use the length when an editor is created; 0 sets no limit.
    int Tamanho;
    // The choices of a Lista column, in the order shown; the other types leave it empty.
    QStringList Itens;
};

// One delegate serves the whole grid and chooses the editor by the column's position in FColunas.
// It reports each editor it opens to the grid, which is how PostarEdicao can post a cell that is
// still being edited.
class TDelegadoFichaCIOT : public QStyledItemDelegate {
public:
    TDelegadoFichaCIOT(QList<TColunaFichaCIOT> colunas, TGradeFichaCIOT* grade)
        : QStyledItemDelegate(grade), FColunas(std::move(colunas)), FGrade(grade) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override {
        // value() gives a default description when the column has no entry, so a column beyond the
        // list is edited as plain text instead of reading out of bounds.
        const TColunaFichaCIOT c = FColunas.value(indice.column());
        QWidget* w = nullptr;
        switch (c.Tipo) {
            case TColunaFichaCIOT::Lista: {
                auto* l = new QComboBox(parent);
                l->addItems(c.Itens);
                w = l;
                break;
            }
            case TColunaFichaCIOT::Data: {
                auto* d = new platform::ui::TEditorData(parent);
                d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
                d->setCalendarPopup(true);
                w = d;
                break;
            }
            case TColunaFichaCIOT::Valor:
                w = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), parent);
                break;
            case TColunaFichaCIOT::Inteiro: {
                auto* s = new QSpinBox(parent);
                // The spin box clamps what it is given, so a stored 120 would open as 99.
                s->setRange(0, 99);
                w = s;
                break;
            }
            case TColunaFichaCIOT::Texto: {
                auto* e = new QLineEdit(parent);
                if (c.Tamanho > 0)
                    e->setMaxLength(c.Tamanho);
                w = e;
                break;
            }
        }
        if (!w)
            w = QStyledItemDelegate::createEditor(parent, opcao, indice);
        // Enter posts the cell, as in a grid, instead of moving to the next field.
        w->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
        // A spin box, a date editor or an editable list holds an inner line edit, which needs the
        // same mark because it can be the widget that receives the key.
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            e->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
        FGrade->RegistrarEditor(w);
        return w;
    }
    // Loads the cell into whichever editor createEditor made, recognised by its class. A new
    // editor type needs a branch here and another in setModelData.
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        const QVariant v = indice.data(Qt::EditRole);
        if (auto* l = qobject_cast<QComboBox*>(editor)) {
            // A text missing from the list gives -1, which qMax turns into 0. A new cell therefore
            // opens on the first choice, not on a blank.
            l->setCurrentIndex(qMax(0, l->findText(v.toString())));
        } else if (auto* d = qobject_cast<QDateEdit*>(editor)) {
            // An empty or invalid cell opens on today's date, and posting it stores that date.
            d->setDate(v.toDate().isValid() ? v.toDate() : QDate::currentDate());
        } else if (auto* s = qobject_cast<QDoubleSpinBox*>(editor)) {
            s->setValue(v.toDouble());
        } else if (auto* i = qobject_cast<QSpinBox*>(editor)) {
            i->setValue(v.toInt());
        } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            e->setText(v.toString());
        }
    }
    // Stores the value in the editor's own type: double, date, integer or text. displayText
    // depends on those types to format the cell, so a number must not be stored as text.
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override {
        QVariant v;
        if (auto* l = qobject_cast<QComboBox*>(editor))
            v = l->currentText();
        else if (auto* d = qobject_cast<QDateEdit*>(editor))
            v = d->date();
        else if (auto* s = qobject_cast<QDoubleSpinBox*>(editor))
            v = s->value();
        else if (auto* i = qobject_cast<QSpinBox*>(editor))
            v = i->value();
        else if (auto* e = qobject_cast<QLineEdit*>(editor))
            v = e->text();
        modelo->setData(indice, v, Qt::EditRole);
    }
    QString displayText(const QVariant& valor, const QLocale& local) const override {
        // The Brazilian settings apply whatever the system's locale. The mask shows at least two
        // decimals and up to four: 1234.5 appears as 1.234,50 and 1234.5678 as 1.234,5678.
        if (valor.typeId() == QMetaType::Double)
            return platform::report::FormatFloat(QStringLiteral("#,##0.00##"), valor.toDouble(),
                                                 platform::base::TFormatSettings::Brazilian());
        if (valor.typeId() == QMetaType::QDate)
            return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return QStyledItemDelegate::displayText(valor, local);
    }

private:
    QList<TColunaFichaCIOT> FColunas;
    TGradeFichaCIOT* FGrade;
};

// A cell is edited by typing into it, F2 or a double click; moving the cursor does not open it.
constexpr QAbstractItemView::EditTriggers kGatilhosEdicao = QAbstractItemView::DoubleClicked |
                                                            QAbstractItemView::EditKeyPressed |
                                                            QAbstractItemView::AnyKeyPressed;

// A view does not take ownership of its delegate, so the grid is passed as its parent and deletes
// it.
void Configurar(TGradeFichaCIOT& grade, const QList<TColunaFichaCIOT>& colunas) {
    grade.setItemDelegate(new TDelegadoFichaCIOT(colunas, &grade));
}

// A grid of the page under its caption: the column titles and the cell editors by column.
TGradeFichaCIOT* GradeComAviso(QWidget* pagina, QVBoxLayout* l, const QString& aviso,
                               const QStringList& titulos, const QList<TColunaFichaCIOT>& colunas) {
    l->addWidget(new QLabel(aviso, pagina));
    // The titles set the number of columns and the editors are matched to them by position, so
    // both lists must keep the same order.
    auto* grade = new TGradeFichaCIOT(titulos, pagina);
    Configurar(*grade, colunas);
    l->addWidget(grade);
    return grade;
}

// The editor for the Pix key and the account numbers, with its length limited as in Texto.
framework::TCampoSenha* Senha(QWidget* pai, int tamanho) {
    auto* e = new framework::TCampoSenha(pai);
    e->setMaxLength(tamanho);
    return e;
}

// A field of a grid page, placed by row and pair of columns.
struct TCampoGrade {
    int Linha;
    // Counts pairs of label and field, not grid columns: pair 1 is grid columns 2 and 3.
    int Coluna;
    // The literals are UTF-8 and Campos converts them with fromUtf8, so accents can be written
    // directly in the tables.
    const char* Rotulo;
    QWidget* Campo;
    // The number of grid columns that the field spans; its label stays in one.
    int Largura = 1;
};

// The tables passed here create the widgets and assign the members inside the braces. Those
// expressions run from left to right, and Qt's default Tab order follows creation, so the order of
// the entries is also the order of the keyboard.
void Campos(QGridLayout* g, QWidget* pai, std::initializer_list<TCampoGrade> campos) {
    for (const TCampoGrade& c : campos)
        AdicionarCampo(g, c.Linha, c.Coluna, QString::fromUtf8(c.Rotulo), c.Campo, pai, c.Largura);
}

// Fields two to a row, in the table's order, from the first row; the row after them.
int CamposEmPares(QGridLayout* g, QWidget* pai,
                  std::initializer_list<std::pair<const char*, QWidget*>> campos) {
    // The column switches between 0 and 1, and the row advances when it returns to 0. Three fields
    // land on (0,0), (0,1) and (1,0).
    int linha = 0, coluna = 0;
    for (const auto& [rotulo, campo] : campos) {
        AdicionarCampo(g, linha, coluna, QString::fromUtf8(rotulo), campo, pai);
        coluna = 1 - coluna;
        if (coluna == 0)
            ++linha;
    }
    // A half-filled last row counts as used: three fields end with coluna 1 and linha 1 and return
    // 2, while four end with coluna 0 and return 2 as well.
    return coluna ? linha + 1 : linha;
}

}  // namespace

namespace campos_cadastro_ciot {

// The buddy link does more than pass the focus: ExibirComRotulo finds a field's label through it,
// so a label made without this function would stay on screen when its field is hidden.
QLabel* Rotulo(const QString& texto, QWidget* campo, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

QLineEdit* Texto(QWidget* pai, int tamanho) {
    auto* e = new QLineEdit(pai);
    e->setMaxLength(tamanho);
    return e;
}

// Each pair takes two grid columns, the label at coluna * 2 and the field after it. Pair 0 with
// largura 3 puts the label in column 0 and the field across columns 1 to 3, the full width of a
// row of two pairs.
void AdicionarCampo(QGridLayout* g, int linha, int coluna, const QString& rotulo, QWidget* campo,
                    QWidget* pai, int largura) {
    g->addWidget(Rotulo(rotulo, campo, pai), linha, coluna * 2);
    g->addWidget(campo, linha, coluna * 2 + 1, 1, largura);
}

void ExibirComRotulo(QWidget* campo, bool visivel) {
    campo->setVisible(visivel);
    // Only labels that are direct children of the field's parent are searched, so label and field
    // must be created on the same panel. A field without a label is simply shown or hidden alone.
    for (QLabel* l : campo->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->buddy() == campo)
            l->setVisible(visivel);
    }
}

}  // namespace campos_cadastro_ciot

// ---------------------------------------------------------------------------------------------

TGradeFichaCIOT::TGradeFichaCIOT(const QStringList& titulos, QWidget* parent)
    : QTableWidget(0, int(titulos.size()), parent) {
    setHorizontalHeaderLabels(titulos);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(22);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(kGatilhosEdicao);
    // The callback is looked up at each change, so it can be assigned after the grid is built, as
    // the installments grid does, and an empty one is skipped.
    connect(this, &QTableWidget::itemChanged, this, [this] {
        if (AoAlterar)
            AoAlterar();
    });
}

// Writes an open cell into the table and closes its editor. Code that reads the grid or changes
// its rows calls this first, or the text being typed would be missed.
void TGradeFichaCIOT::PostarEdicao() {
    if (FEditor && state() == QAbstractItemView::EditingState) {
        QWidget* w = FEditor;
        // The data is committed before the editor closes, because closing alone drops what was
        // typed. The commit goes through the delegate's setModelData and so raises AoAlterar too.
        commitData(w);
        closeEditor(w, QAbstractItemDelegate::NoHint);
    }
    FEditor = nullptr;
}

// Adds a row at the end and puts the cursor on its first cell. The new cells have no items until
// they are edited, and Dado reads them as an invalid value.
void TGradeFichaCIOT::IncluirLinha() {
    if (FSomenteLeitura)
        return;
    PostarEdicao();
    const int linha = rowCount();
    insertRow(linha);
    setCurrentCell(linha, 0);
}

void TGradeFichaCIOT::ExcluirLinha() {
    if (FSomenteLeitura || currentRow() < 0)
        return;
    // Any open editor is closed before its row can vanish beneath it.
    PostarEdicao();
    removeRow(currentRow());
    // Removing a row does not raise itemChanged, so the callback is run by hand; without it the
    // total of the installments would still include the deleted row.
    if (AoAlterar)
        AoAlterar();
}

// Stops the user from opening editors and from adding or deleting rows. DefinirDado still works,
// so the program can fill a read-only grid.
void TGradeFichaCIOT::DefinirSomenteLeitura(bool somenteLeitura) {
    FSomenteLeitura = somenteLeitura;
    setEditTriggers(somenteLeitura ? QAbstractItemView::NoEditTriggers : kGatilhosEdicao);
}

// A cell never filled has no item and gives an invalid QVariant, which converts to 0 or to an
// empty string. Callers need no test of their own.
QVariant TGradeFichaCIOT::Dado(int linha, int coluna) const {
    const QTableWidgetItem* i = item(linha, coluna);
    return i ? i->data(Qt::EditRole) : QVariant();
}

QString TGradeFichaCIOT::Texto(int linha, int coluna) const {
    return Dado(linha, coluna).toString();
}

void TGradeFichaCIOT::DefinirDado(int linha, int coluna, const QVariant& valor) {
    auto* i = new QTableWidgetItem;
    // The value is set before the item joins the table, so whoever reacts to the change finds the
    // cell complete. The row must already exist; setItem takes ownership and replaces the former
    // item.
    i->setData(Qt::EditRole, valor);
    setItem(linha, coluna, i);
}

void TGradeFichaCIOT::keyPressEvent(QKeyEvent* evento) {
    // While a cell is being edited Ins and Ctrl+Del belong to its editor, so the row commands
    // apply only outside editing. The modifiers must match exactly: Shift+Ins goes on to the base
    // class.
    if (state() != QAbstractItemView::EditingState) {
        if (evento->key() == Qt::Key_Insert && evento->modifiers() == Qt::NoModifier) {
            IncluirLinha();
            return;
        }
        if (evento->key() == Qt::Key_Delete && evento->modifiers() == Qt::ControlModifier) {
            ExcluirLinha();
            return;
        }
    }
    QTableWidget::keyPressEvent(evento);
}

// Adds a tab and returns its page, while painel receives the inner panel on which the caller lays
// out the fields. The stretch below the panel keeps the fields at the top when the tab is taller
// than they are.
QWidget* TfrmCIOTCadastro::CriarPagina(const QString& titulo, QWidget*& painel) {
    auto* pagina = new QWidget(pgCIOT);
    auto* l = new QVBoxLayout(pagina);
    painel = new QWidget(pagina);
    l->addWidget(painel);
    l->addStretch(1);
    pgCIOT->addTab(pagina, titulo);
    return pagina;
}

// Builds the tabs in the order in which they appear, hides those that depend on the operation and
// only then connects the signals. Handlers can therefore count on the widgets created here.
void TfrmCIOTCadastro::CriarPaginas(QVBoxLayout* corpo) {
    corpo->setContentsMargins(8, 8, 8, 8);
    pgCIOT = new QTabWidget(tbsDados);
    pgCIOT->setObjectName(QStringLiteral("pgCIOT"));
    corpo->addWidget(pgCIOT);

    // Identificação
    tbsIdentificacao = CriarPagina(QString::fromUtf8("Identificação"), pnIdentificacao);
    {
        auto* g = new QGridLayout(pnIdentificacao);
        QWidget* p = pnIdentificacao;
        OrigemDosDados = new QLabel(p);
        OrigemDosDados->setObjectName(QStringLiteral("OrigemDosDados"));
        g->addWidget(OrigemDosDados, 0, 0, 1, 4);
        edConfiguracao = new platform::ui::TComboColunas(p);
        // The order of the columns is relied on elsewhere: AtualizarAcessoDeclaracao reads the
        // channel from column 1.
        edConfiguracao->DefinirColunas(
            {QString::fromUtf8("Descrição"), QStringLiteral("Canal"), QStringLiteral("Ambiente")});
        edConfiguracao->setMinimumWidth(320);
        btAtualizarCanais = new QPushButton(QStringLiteral("Atualizar canais"), p);
        AdicionarCampo(g, 1, 0, QString::fromUtf8("Configuração do canal *"), edConfiguracao, p);
        g->addWidget(btAtualizarCanais, 1, 2);
        edModalidade = new QComboBox(p);
        // CodigoModalidadeFichaCIOT receives the index of the item, so reordering this list would
        // change the modality that is read.
        edModalidade->addItems({QString::fromUtf8("Lotação"), QStringLiteral("Fracionada"),
                                QStringLiteral("TAC agregado")});
        // Nothing is preselected, which leaves the choice of this required field to the user.
        edModalidade->setCurrentIndex(-1);
        Campos(g, p,
               {{2, 0, "Modalidade *", edModalidade},
                {3, 0, "CPF/CNPJ do contratante", edContratante = Texto(p, 14)},
                {4, 0, "CPF/CNPJ do contratado", edContratado = Texto(p, 14)}});
        edRNTRC = Texto(p, 8);
        btBuscarRNTRC = new QPushButton(QStringLiteral("Buscar"), p);
        btBuscarRNTRC->setToolTip(
            QString::fromUtf8("Buscar RNTRC pelo contratado e pela placa da tração"));
        AdicionarCampo(g, 5, 0, QStringLiteral("RNTRC do contratado"), edRNTRC, p);
        g->addWidget(btBuscarRNTRC, 5, 2);
        edContratantesAdicionais = new QPlainTextEdit(p);
        // Tab moves on instead of entering a tab character, while the mark below leaves Enter to
        // the editor, which needs it to start the next document's line.
        edContratantesAdicionais->setTabChangesFocus(true);
        edContratantesAdicionais->setProperty(
            platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
        edContratantesAdicionais->setFixedHeight(90);
        // The caption sits on a row of its own across the four columns, so AdicionarCampo, which
        // puts label and field side by side, does not fit here.
        g->addWidget(Rotulo(QStringLiteral("Contratantes adicionais (um CPF/CNPJ por linha)"),
                            edContratantesAdicionais, p),
                     6, 0, 1, 4);
        g->addWidget(edContratantesAdicionais, 7, 0, 1, 4);
        g->setColumnStretch(3, 1);
    }

    // Tabs take their places in the order they are added, so moving this call would move a tab
    // that it adds.
    CriarRota();

    // Frete e pagamento
    tbsFrete = CriarPagina(QStringLiteral("Frete e pagamento"), pnFrete);
    {
        auto* g = new QGridLayout(pnFrete);
        QWidget* p = pnFrete;
        edFrete = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), p);
        AdicionarCampo(g, 0, 0, QStringLiteral("Valor do frete"), edFrete, p);
        edMeioPagamento = new QComboBox(p);
        // An editable list has a line edit of its own, which is why the length can be limited only
        // after this call.
        edMeioPagamento->setEditable(true);
        // Typed text is accepted as the payment means but never joins the list of choices.
        edMeioPagamento->setInsertPolicy(QComboBox::NoInsert);
        // The texts themselves are passed to CodigoMeioPagamentoCIOT and CamposPagamentoCIOT, so
        // rewording an item can change which payment fields are shown and read.
        edMeioPagamento->addItems({QStringLiteral("Pix"), QStringLiteral("Conta corrente"),
                                   QString::fromUtf8("Conta poupança"),
                                   QStringLiteral("Conta de pagamento"), QStringLiteral("Outros")});
        edMeioPagamento->lineEdit()->setMaxLength(24);
        edMeioPagamento->setCurrentIndex(-1);
        AdicionarCampo(g, 0, 1, QStringLiteral("Meio de pagamento"), edMeioPagamento, p);
        edFavorecido = Texto(p, 14);
        AdicionarCampo(g, 1, 0, QStringLiteral("CPF/CNPJ do favorecido"), edFavorecido, p);
        edValorPagamento = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), p);
        edTotalParcelas = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), p);
        // The total is for display only and starts hidden. It shares one grid cell with
        // edValorPagamento, so either can appear in the same place.
        edTotalParcelas->setReadOnly(true);
        edTotalParcelas->hide();
        // The label is kept in a member, unlike those made by AdicionarCampo, so that its caption
        // can be changed later.
        lbValorPagamento = Rotulo(kValorPagamento, edValorPagamento, p);
        g->addWidget(lbValorPagamento, 1, 2);
        auto* valores = new QHBoxLayout;
        // Without its own margins the inner layout lines up with the other fields of the row.
        valores->setContentsMargins(0, 0, 0, 0);
        valores->addWidget(edValorPagamento);
        valores->addWidget(edTotalParcelas);
        g->addLayout(valores, 1, 3);
        edContrato = Texto(p, 80);
        AdicionarCampo(g, 2, 0, QString::fromUtf8("Referência do contrato"), edContrato, p, 3);
        ckPagamentoAPrazo = new QCheckBox(kPagamentoAPrazo, p);
        g->addWidget(ckPagamentoAPrazo, 3, 1);
        edValePedagio = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), p);
        AdicionarCampo(g, 4, 0, QString::fromUtf8("Vale-pedágio (referência)"), edValePedagio, p);
        btCalculadoraFrete = new QPushButton(QStringLiteral("Calculadora de frete ANTT"), p);
        g->addWidget(btCalculadoraFrete, 5, 1);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }

    // Parcelas
    tbsParcelas = new QWidget(pgCIOT);
    {
        auto* l = new QVBoxLayout(tbsParcelas);
        // Column 0 is the due date and column 1 the amount; code that reads the grid goes by these
        // positions.
        grdParcelas = GradeComAviso(
            tbsParcelas, l,
            QStringLiteral("Informe o vencimento e o valor de cada parcela do frete."),
            {QStringLiteral("Vencimento"), QStringLiteral("Valor da parcela")},
            {{TColunaFichaCIOT::Data}, {TColunaFichaCIOT::Valor}});
        pgCIOT->addTab(tbsParcelas, QStringLiteral("Parcelas"));
    }

    // Motoristas e documentos
    tbsMotoristas = new QWidget(pgCIOT);
    {
        auto* l = new QVBoxLayout(tbsMotoristas);
        grdMotoristas =
            GradeComAviso(tbsMotoristas, l, QStringLiteral("Motoristas"),
                          {QStringLiteral("CPF"), QStringLiteral("Nome"), QStringLiteral("CNH")},
                          {{TColunaFichaCIOT::Texto, 14},
                           {TColunaFichaCIOT::Texto, 120},
                           {TColunaFichaCIOT::Texto, 20}});
        // The first column is a fixed list of the two document types, and the key is limited to 44
        // characters, the length of an NF-e or CT-e access key.
        grdDocumentos = GradeComAviso(
            tbsMotoristas, l, QStringLiteral("Documentos fiscais da viagem"),
            {QStringLiteral("Tipo"), QStringLiteral("Chave de acesso")},
            {{TColunaFichaCIOT::Lista, 20, {kTipoDocumentoNFeCIOT, kTipoDocumentoCTeCIOT}},
             {TColunaFichaCIOT::Texto, 44}});
        pgCIOT->addTab(tbsMotoristas, QStringLiteral("Motoristas e documentos"));
    }

    // Implementos
    tbsImplementos = new QWidget(pgCIOT);
    {
        auto* l = new QVBoxLayout(tbsImplementos);
        // CalculadoraFreteClick reads the axles from column 1, so a column inserted before it
        // would have to be matched there.
        grdImplementos = GradeComAviso(
            tbsImplementos, l,
            QStringLiteral("Confira os reboques da viagem e informe os eixos de cada implemento."),
            {QStringLiteral("Placa"), QStringLiteral("Eixos"), QStringLiteral("UF"),
             QStringLiteral("Renavam"), QStringLiteral("RNTRC")},
            {{TColunaFichaCIOT::Texto, 10},
             {TColunaFichaCIOT::Inteiro},
             {TColunaFichaCIOT::Texto, 2},
             {TColunaFichaCIOT::Texto, 15},
             {TColunaFichaCIOT::Texto, 8}});
        pgCIOT->addTab(tbsImplementos, QStringLiteral("Implementos"));
    }
    // Each grid's navigator: append and delete.
    for (TGradeFichaCIOT* grade : {grdParcelas, grdMotoristas, grdDocumentos, grdImplementos}) {
        auto* barra = new QHBoxLayout;
        auto* incluir = new QPushButton(QStringLiteral("+"), grade->parentWidget());
        incluir->setToolTip(QStringLiteral("Incluir linha (Ins)"));
        // The button does not take the focus, so clicking it leaves the grid's cell editor open.
        // IncluirLinha and ExcluirLinha post that cell themselves for this reason.
        incluir->setFocusPolicy(Qt::NoFocus);
        auto* excluir = new QPushButton(QStringLiteral("-"), grade->parentWidget());
        excluir->setToolTip(QStringLiteral("Excluir linha (Ctrl+Del)"));
        excluir->setFocusPolicy(Qt::NoFocus);
        connect(incluir, &QPushButton::clicked, grade, &TGradeFichaCIOT::IncluirLinha);
        connect(excluir, &QPushButton::clicked, grade, &TGradeFichaCIOT::ExcluirLinha);
        barra->addWidget(incluir);
        barra->addWidget(excluir);
        barra->addStretch(1);
        auto* l = qobject_cast<QVBoxLayout*>(grade->parentWidget()->layout());
        // The bar goes just before its grid, below the caption. On the page with two grids the
        // position is looked up each time: the first bar goes in at 1 and pushes the second grid
        // from 3 to 4, where the second bar goes in.
        l->insertLayout(l->indexOf(grade), barra);
    }

    // Declaration and history: filled when a draft can be declared and for a stored one.
    CriarDeclaracao();
    tbsHistorico = new QWidget(pgCIOT);
    {
        auto* l = new QVBoxLayout(tbsHistorico);
        lbResumoHistorico = new QLabel(tbsHistorico);
        lbResumoHistorico->setObjectName(QStringLiteral("lbResumoHistorico"));
        l->addWidget(lbResumoHistorico);
        grdEventos = new platform::ui::TGradeDados(Eventos, tbsHistorico);
        grdEventos->DefinirColunas(
            {{QStringLiteral("ACAO"), QStringLiteral("Evento"), 110},
             {QStringLiteral("ESTADO"), QString::fromUtf8("Situação"), 110},
             {QStringLiteral("CRIADO_EM"), QStringLiteral("Data da tentativa"), 150},
             {QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo"), 150},
             {QStringLiteral("CODIGO_RETORNO"), QStringLiteral("Retorno"), 90},
             {QStringLiteral("ID_TENTATIVA_ORIGEM"), QStringLiteral("Tentativa"), 90}});
        // The stretch of 2 here against 1 for the manifests gives the events two thirds of the
        // spare height.
        l->addWidget(grdEventos, 2);
        edMensagemRetorno = new QPlainTextEdit(tbsHistorico);
        edMensagemRetorno->setReadOnly(true);
        edMensagemRetorno->setFixedHeight(70);
        l->addWidget(edMensagemRetorno);
        btImprimirAviso = new QPushButton(QStringLiteral("Imprimir aviso"), tbsHistorico);
        // The button stays disabled until AlterarEventoHistorico finds a notice in the current
        // event.
        btImprimirAviso->setEnabled(false);
        auto* barra = new QHBoxLayout;
        barra->addWidget(btImprimirAviso);
        barra->addStretch(1);
        l->addLayout(barra);
        l->addWidget(new QLabel(QStringLiteral("MDF-e vinculados"), tbsHistorico));
        grdManifestos = new platform::ui::TGradeDados(Manifestos, tbsHistorico);
        grdManifestos->DefinirColunas(
            {{QStringLiteral("ID_MDFE"), QStringLiteral("MDF-e"), 90},
             {QStringLiteral("ID_SERIE"), QString::fromUtf8("Série"), 70},
             {QStringLiteral("ID_SITUACAO"), QString::fromUtf8("Situação"), 90}});
        l->addWidget(grdManifestos, 1);
        connect(grdEventos, &platform::ui::TGradeDados::registroFocado, this,
                [this] { AlterarEventoHistorico(); });
        connect(btImprimirAviso, &QPushButton::clicked, this,
                [this] { ImprimirAvisoTransportador(); });
    }
    pgCIOT->addTab(tbsHistorico, QString::fromUtf8("Histórico"));
    // Hiding a tab keeps its page and its index, so indexOf still finds it when it is shown later.
    // These calls must follow addTab, since indexOf gives -1 for a page not yet added.
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsParcelas), false);
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsDeclaracao), false);
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsHistorico), false);

    // The connections come after the whole form is built. Adding the first tab and clearing the
    // lists already change selections, and PreencherContatoPamcard, for one, uses widgets of the
    // declaration page that would not exist yet.
    connect(ckPagamentoAPrazo, &QCheckBox::toggled, this, [this] { PagamentoAPrazoMudou(); });
    // Editing a cell, filling it from the program and deleting a row all arrive here, so the total
    // follows the grid.
    grdParcelas->AoAlterar = [this] { AtualizarTotalParcelas(); };
    connect(edConfiguracao, &QComboBox::currentIndexChanged, this, [this] { ConfiguracaoMudou(); });
    connect(btAtualizarCanais, &QPushButton::clicked, this, [this] { AtualizarCanaisClick(); });
    connect(btBuscarRNTRC, &QPushButton::clicked, this, [this] { BuscarRNTRCClick(); });
    connect(pgCIOT, &QTabWidget::currentChanged, this, [this] { PreencherContatoPamcard(); });
    // Each button passes itself, so DeclararNaFicha can check that the one pressed is still
    // enabled.
    connect(btDeclararANTT, &QPushButton::clicked, this,
            [this] { DeclararNaFicha(btDeclararANTT); });
    connect(btDeclararPamcard, &QPushButton::clicked, this,
            [this] { DeclararNaFicha(btDeclararPamcard); });
    connect(btCalculadoraFrete, &QPushButton::clicked, this, [this] { CalculadoraFreteClick(); });
}

// Puts two panels on one page, the shared ANTT and EFrete fields and the Pamcard ones;
// AtualizarAcessoDeclaracao shows the panel of the current channel.
void TfrmCIOTCadastro::CriarDeclaracao() {
    tbsDeclaracao = new QWidget(pgCIOT);
    auto* l = new QVBoxLayout(tbsDeclaracao);
    CamposANTT = new QWidget(tbsDeclaracao);
    CamposANTT->setObjectName(QStringLiteral("CamposDeclaracao"));
    {
        auto* g = new QGridLayout(CamposANTT);
        QWidget* p = CamposANTT;
        edReferencia = Texto(p, 12);
        // This label and the payment code's are kept in members because AtualizarAcessoDeclaracao
        // rewrites them for the channel.
        lbReferencia = Rotulo(QString::fromUtf8("Identificador oficial da ANTT (12 dígitos)"),
                              edReferencia, p);
        g->addWidget(lbReferencia, 0, 0);
        g->addWidget(edReferencia, 0, 1);
        // The 18 characters leave room for a CNPJ typed with its punctuation, and LerDeclaracao
        // normalises the document when it reads it.
        Campos(g, p,
               {{0, 1, "CPF/CNPJ do destinatário", edDestinatario = Texto(p, 18)},
                {1, 0, "Tipo de carga", edTipoCarga = new QComboBox(p), 3}});
        edCodigoPagamento = Texto(p, 50);
        lblCodigoPagamento =
            Rotulo(QString::fromUtf8("Código de pagamento (opcional)"), edCodigoPagamento, p);
        g->addWidget(lblCodigoPagamento, 2, 0);
        g->addWidget(edCodigoPagamento, 2, 1);
        // These fields get their labels through AdicionarCampo, so ExibirComRotulo can hide each
        // with its caption when the payment means or the channel does not use it.
        Campos(g, p,
               {{3, 0, "Chave Pix do favorecido", edChavePix = Senha(p, 77)},
                {3, 1, "Identificador Pix (opcional)", edIdentificadorPix = Texto(p, 32)},
                {4, 0, "Instituição financeira", edBanco = Texto(p, 3)},
                {4, 1, "Agência", edAgencia = Texto(p, 10)},
                {5, 0, "Conta", edConta = Senha(p, 20)},
                {6, 0, "Embalagem", edEmbalagem = new QComboBox(p)},
                {6, 1, "Liberar pagamento em",
                 edDataLiberacao = new platform::ui::TEditorDataHora(p)}});
        ckAltoDesempenho = new QCheckBox(QString::fromUtf8("Operação de alto desempenho"), p);
        ckRetornoVazio = new QCheckBox(QString::fromUtf8("Há previsão de retorno vazio"), p);
        ckConferiPagamento = new QCheckBox(QStringLiteral("Conferi os dados do pagamento"), p);
        // A check box carries its own caption, so it goes straight into the field column, 1 or 3,
        // and leaves the label column empty.
        g->addWidget(ckAltoDesempenho, 7, 1);
        g->addWidget(ckRetornoVazio, 7, 3);
        g->addWidget(ckConferiPagamento, 8, 1);
        btDeclararANTT = new QPushButton(QString::fromUtf8("Declarar em homologação"), p);
        g->addWidget(btDeclararANTT, 9, 1);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }
    CamposPamcard = new QWidget(tbsDeclaracao);
    CamposPamcard->setObjectName(QStringLiteral("CamposPamcard"));
    {
        auto* g = new QGridLayout(CamposPamcard);
        QWidget* p = CamposPamcard;
        // The sixteen fields fill rows 0 to 7 and linha becomes 8. The option boxes use row 8, the
        // confirmation row 9 and the button row 10; because they count on from linha, an added
        // field moves them down by itself.
        int linha = CamposEmPares(g, p,
                                  {{"Referência da operação", edPamReferencia = Texto(p, 10)},
                                   {"CNPJ da unidade", edPamUnidade = Texto(p, 18)},
                                   {"Categoria do veículo", edPamCategoria = Texto(p, 3)},
                                   {"Tipo de carga", edPamTipoCarga = new QComboBox(p)},
                                   {"Cód. item do frete", edPamItemFrete = Texto(p, 3)},
                                   {"Nome do favorecido", edPamNome = Texto(p, 40)},
                                   {"Logradouro", edPamLogradouro = Texto(p, 40)},
                                   {"Número", edPamNumero = Texto(p, 5)},
                                   {"Bairro", edPamBairro = Texto(p, 30)},
                                   {"CEP do favorecido", edPamCEP = Texto(p, 9)},
                                   {"DDD", edPamDDD = Texto(p, 2)},
                                   {"Telefone fixo", edPamTelefone = Texto(p, 8)},
                                   {"Banco", edPamBanco = Texto(p, 3)},
                                   {"Agência", edPamAgencia = Texto(p, 10)},
                                   {"Conta corrente", edPamConta = Senha(p, 20)},
                                   {"Cód. do pagamento", edPamCodigoPagamento = Texto(p, 1)}});
        ckPamAltoDesempenho = new QCheckBox(QStringLiteral("Alto desempenho"), p);
        ckPamRetornoVazio = new QCheckBox(QStringLiteral("Retorno vazio"), p);
        ckPamConferiPagamento = new QCheckBox(QStringLiteral("Conferi os dados do pagamento"), p);
        g->addWidget(ckPamAltoDesempenho, linha, 1);
        g->addWidget(ckPamRetornoVazio, linha, 3);
        g->addWidget(ckPamConferiPagamento, ++linha, 1);
        btDeclararPamcard = new QPushButton(QString::fromUtf8("Declarar em homologação"), p);
        g->addWidget(btDeclararPamcard, ++linha, 1);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }
    // Only the shared panel shows until a channel is known; AtualizarAcessoDeclaracao then
    // switches them.
    CamposPamcard->hide();
    l->addWidget(CamposANTT);
    l->addWidget(CamposPamcard);
    l->addStretch(1);
    // A starting title, replaced by the channel's own when the access rules are applied.
    pgCIOT->addTab(tbsDeclaracao, QString::fromUtf8("Declaração ANTT"));
}

}  // namespace transport
