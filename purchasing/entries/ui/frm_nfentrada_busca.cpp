/*
 * Lets the user search purchase entries by period, supplier and quick text, and returns the id of
 * the chosen one. Selecionar runs the dialog modally; the first show starts a search, and
 * Pesquisar sends the filter to the query object and refills the in-memory table behind the grid.
 * The filter exists twice: FFiltroAplicado drives the searches, while the editors in the panel are
 * only a draft until AplicarFiltros accepts them. Confirming stores the id of the current row for
 * Selecionar to hand out.
 */
#include "purchasing/entries/ui/frm_nfentrada_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "purchasing/entries/store/consultas_nfentrada.h"
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace purchasing {

using framework::TMensagemControl;

namespace {

const QString kTituloBusca = QStringLiteral("Procurar documento");

QPushButton* Botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // In a QDialog push buttons are auto-default, so Enter could press one of them; switching that
    // off leaves the key to FormKeyDown and the base dialog.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Takes ownership of the query object, so another implementation can be passed in. Hoje decides
// which month the dialog starts with and which one LimparFiltros returns to.
TfrmNFEntradaBusca::TfrmNFEntradaBusca(QWidget* AOwner,
                                       std::unique_ptr<IConsultaBuscaNFEntrada> Consulta,
                                       const QDate& Hoje)
    : framework::TfrmBasicaBusca(AOwner), FConsulta(std::move(Consulta)), FHoje(Hoje) {
    setObjectName(QStringLiteral("frmNFEntradaBusca"));
    setWindowTitle(QStringLiteral("Procurar nota fiscal de entrada"));
    lbDescTela->setText(QStringLiteral("Procurar nota fiscal de entrada"));
    FFiltroAplicado = FiltroBuscaMesAtual(FHoje);

    auto* busca = new QWidget(pnCorpo);
    auto* linha = new QHBoxLayout(busca);
    linha->setContentsMargins(0, 0, 0, 4);
    edtTextoRapido = new QLineEdit(busca);
    edtTextoRapido->setObjectName(QStringLiteral("edtTextoRapido"));
    edtTextoRapido->setMaxLength(255);
    edtTextoRapido->setPlaceholderText(QString::fromUtf8("Número da nota ou fornecedor..."));
    btnBuscar = Botao(QStringLiteral("Buscar"), "btnBuscar", busca);
    btnLimparBusca = Botao(QStringLiteral("Limpar busca"), "btnLimparBusca", busca);
    btnFiltros = Botao(QStringLiteral("Filtros"), "btnFiltros", busca);
    linha->addWidget(edtTextoRapido, 1);
    linha->addWidget(btnBuscar);
    linha->addWidget(btnLimparBusca);
    linha->addWidget(btnFiltros);
    lbPeriodo = new QLabel(pnCorpo);
    lbPeriodo->setObjectName(QStringLiteral("lbPeriodo"));
    // Relies on the base class having given pnCorpo a vertical box layout. Inserting at 0 and 1
    // puts the search row and the period label above what is already there.
    auto* corpo = qobject_cast<QVBoxLayout*>(pnCorpo->layout());
    corpo->insertWidget(0, busca);
    corpo->insertWidget(1, lbPeriodo);

    // The filter panel drops down under "Filtros".
    pnFiltros = new QFrame(this);
    pnFiltros->setObjectName(QStringLiteral("pnFiltros"));
    pnFiltros->setFrameShape(QFrame::StyledPanel);
    // The panel belongs to no layout and lies over the other widgets, which would show through
    // without a background of its own.
    pnFiltros->setAutoFillBackground(true);
    auto* grade = new QGridLayout(pnFiltros);
    grade->addWidget(new QLabel(QString::fromUtf8("Período de emissão"), pnFiltros), 0, 0, 1, 3);
    edtInicio = new platform::ui::TEditorData(pnFiltros);
    edtInicio->setObjectName(QStringLiteral("edtInicio"));
    edtFim = new platform::ui::TEditorData(pnFiltros);
    edtFim->setObjectName(QStringLiteral("edtFim"));
    for (QDateEdit* d : {edtInicio, edtFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    grade->addWidget(edtInicio, 1, 0);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), pnFiltros), 1, 1);
    grade->addWidget(edtFim, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Fornecedor"), pnFiltros), 2, 0, 1, 3);
    edtFornecedor = new QLineEdit(pnFiltros);
    edtFornecedor->setObjectName(QStringLiteral("edtFornecedor"));
    // Nine digits at most keep the number within an int: 999999999 is below 2147483647.
    edtFornecedor->setMaxLength(9);
    btnBuscarFornecedor = Botao(QStringLiteral("..."), "btnBuscarFornecedor", pnFiltros);
    btnBuscarFornecedor->setToolTip(QStringLiteral("Buscar fornecedor"));
    grade->addWidget(edtFornecedor, 3, 0, 1, 2);
    grade->addWidget(btnBuscarFornecedor, 3, 2);
    auto* botoes = new QHBoxLayout();
    btnAplicar = Botao(QStringLiteral("Aplicar"), "btnAplicar", pnFiltros);
    btnCancelarFiltros = Botao(QStringLiteral("Cancelar"), "btnCancelarFiltros", pnFiltros);
    btnLimparFiltros = Botao(QStringLiteral("Limpar filtros"), "btnLimparFiltros", pnFiltros);
    botoes->addWidget(btnAplicar);
    botoes->addWidget(btnCancelarFiltros);
    botoes->addWidget(btnLimparFiltros);
    grade->addLayout(botoes, 4, 0, 1, 3);
    pnFiltros->adjustSize();
    pnFiltros->hide();

    connect(btnBuscar, &QPushButton::clicked, this, [this] { Pesquisar(true); });
    // Clears only the quick text; the applied period and supplier stay in force. The search is
    // silent because the user asked to reset, not to find something.
    connect(btnLimparBusca, &QPushButton::clicked, this, [this] {
        edtTextoRapido->clear();
        Pesquisar(false);
        edtTextoRapido->setFocus();
    });
    connect(btnFiltros, &QPushButton::clicked, this, [this] { AlternarFiltros(); });
    connect(btnAplicar, &QPushButton::clicked, this, [this] { AplicarFiltros(); });
    // Hiding is enough to cancel: AlternarFiltros fills the editors again from the applied filter
    // the next time the panel opens.
    connect(btnCancelarFiltros, &QPushButton::clicked, pnFiltros, &QWidget::hide);
    connect(btnLimparFiltros, &QPushButton::clicked, this, [this] { LimparFiltros(); });
    connect(btnBuscarFornecedor, &QPushButton::clicked, this, [this] { BuscarFornecedor(); });

    // Pesquisar appends its values by position, so this order must match the list there, from the
    // id to the invoice total. Note that the discount comes before the product value. A field
    // added or moved here has to be added or moved there as well.
    for (const auto& [nome, tipo] :
         std::initializer_list<std::pair<const char*, platform::db::FieldType>>{
             {"NFE_IDNFENTRADA", platform::db::FieldType::Integer},
             {"NFE_NUMERO", platform::db::FieldType::Integer},
             {"NFE_IDTIPODOCUMENTO", platform::db::FieldType::VarChar},
             {"NFE_CANCELADO", platform::db::FieldType::VarChar},
             {"NFE_IDFORNECEDOR", platform::db::FieldType::Integer},
             {"NFE_FORRAZAOSOCIAL", platform::db::FieldType::VarChar},
             {"NFE_FORCNPJCPF", platform::db::FieldType::VarChar},
             {"NFE_DTEMISSAO", platform::db::FieldType::Date},
             {"NFE_VLRFRETE", platform::db::FieldType::Numeric},
             {"NFE_VLRSEGURO", platform::db::FieldType::Numeric},
             {"NFE_VLRDESPESA", platform::db::FieldType::Numeric},
             {"NFE_VLRICMSST", platform::db::FieldType::Numeric},
             {"NFE_VLRDESCONTO", platform::db::FieldType::Numeric},
             {"NFE_VLRPRODUTO", platform::db::FieldType::Numeric},
             {"NFE_VLRNOTAFISCAL", platform::db::FieldType::Numeric}}) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        f.readOnly = true;
        if (tipo == platform::db::FieldType::Numeric)
            f.displayFormat = QStringLiteral(",0.00");
        Dados.AddField(f);
    }
    Dados.Open();
    // Only some of the fields get a column. The others, such as NFE_IDNFENTRADA, remain in the
    // table, where btConfirmaClick reads the id.
    gridDados->DefinirColunas({{"NFE_DTEMISSAO", QString::fromUtf8("Emissão"), 90},
                               {"NFE_NUMERO", QString::fromUtf8("Número"), 90},
                               {"NFE_FORRAZAOSOCIAL", QStringLiteral("Fornecedor"), 260},
                               {"NFE_FORCNPJCPF", QStringLiteral("CNPJ / CPF"), 140},
                               {"NFE_VLRPRODUTO", QStringLiteral("Produtos"), 100},
                               {"NFE_VLRNOTAFISCAL", QStringLiteral("Total da nota"), 100},
                               {"NFE_VLRDESCONTO", QStringLiteral("Desconto"), 90}});
    AtualizarRotuloPeriodo();
    resize(900, 520);
}

TfrmNFEntradaBusca::~TfrmNFEntradaBusca() = default;

bool TfrmNFEntradaBusca::Selecionar(QWidget* AOwner, int& Codigo) {
    // Set to 0 first, so a caller that gets false never sees an old code. The dialog must be
    // accepted and also have a positive id to count as a choice.
    Codigo = 0;
    TfrmNFEntradaBusca janela(AOwner, std::make_unique<TConsultaBuscaNFEntradaFireDAC>());
    if (janela.exec() != QDialog::Accepted || janela.FCodigo <= 0)
        return false;
    Codigo = janela.FCodigo;
    return true;
}

void TfrmNFEntradaBusca::AtualizarRotuloPeriodo() {
    QString texto = QStringLiteral("Período: %1 a %2")
                        .arg(FFiltroAplicado.Inicio.toString(QStringLiteral("dd/MM/yyyy")),
                             FFiltroAplicado.Fim.toString(QStringLiteral("dd/MM/yyyy")));
    // Supplier 0 means no supplier filter, so the label then shows the period alone.
    if (FFiltroAplicado.Fornecedor > 0)
        texto += QStringLiteral("   |   Fornecedor %1").arg(FFiltroAplicado.Fornecedor);
    lbPeriodo->setText(texto);
}

void TfrmNFEntradaBusca::Pesquisar(bool Avisar) {
    // Works on a copy, so the quick text goes into this one search and not into the applied
    // filter.
    TFiltroBuscaNFEntrada filtro = FFiltroAplicado;
    filtro.TextoRapido = edtTextoRapido->text().trimmed();
    QVector<TRegistroBuscaNFEntrada> registros;
    try {
        // The query finishes before the table is touched, so the old rows stay in place until the
        // outcome is known.
        registros = FConsulta->Buscar(filtro);
    } catch (const std::exception& e) {
        // After a failure the grid is emptied, so that rows from an earlier search are not taken
        // for the result of this one. The grid is refreshed before the message, which waits for
        // the user.
        Dados.Close();
        Dados.Open();
        DadosAlterados();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // Starts again from an empty table; otherwise the new rows would follow those of the search
    // before.
    Dados.Close();
    Dados.Open();
    for (const TRegistroBuscaNFEntrada& r : registros) {
        // A supplier without a document number, or with blanks only, shows an empty cell instead
        // of going through the CPF/CNPJ formatter.
        const QString documento = r.Documento.trimmed();
        Dados.Append(
            {r.Id, r.Numero, r.TipoDocumento, r.Cancelado, r.Fornecedor, r.RazaoSocial,
             documento.isEmpty() ? QString() : platform::fxutil::FormatarCPFouCNPJ(documento),
             r.Emissao.date(), r.Frete, r.Seguro, r.Despesa, r.ICMSST, r.Desconto, r.Produto,
             r.NotaFiscal});
    }
    // Moves to the first row before the refresh, as appending leaves the position elsewhere.
    Dados.First();
    DadosAlterados();
    // The search on first show and the one after clearing the text pass false, so an empty month
    // does not greet the user with a message.
    if (Avisar && registros.isEmpty())
        TMensagemControl::ShowInformacao(kTituloBusca,
                                         QStringLiteral("Nenhum documento encontrado nessas "
                                                        "condições."));
}

void TfrmNFEntradaBusca::AlternarFiltros() {
    if (pnFiltros->isVisible()) {
        pnFiltros->hide();
        return;
    }
    // Loads the editors from the applied filter on each opening, which discards anything typed
    // earlier and then cancelled.
    edtInicio->setDate(FFiltroAplicado.Inicio);
    edtFim->setDate(FFiltroAplicado.Fim);
    edtFornecedor->setText(
        FFiltroAplicado.Fornecedor > 0 ? QString::number(FFiltroAplicado.Fornecedor) : QString());
    pnFiltros->adjustSize();
    framework::TfrmBasicaSeletor::MostrarPainelFiltros(pnFiltros, btnFiltros);
    edtInicio->setFocus();
}

void TfrmNFEntradaBusca::AplicarFiltros() {
    int fornecedor = 0;
    // An empty text means the filter is accepted, and the supplier number comes back through
    // fornecedor. On refusal the method leaves with the panel open and FFiltroAplicado unchanged,
    // so the user can correct the input.
    const QString recusa = ValidarFiltroBuscaNFEntrada(edtInicio->date(), edtFim->date(),
                                                       edtFornecedor->text(), fornecedor);
    if (!recusa.isEmpty()) {
        // The title is chosen by how the refusal text begins, so rewording the period message in
        // ValidarFiltroBuscaNFEntrada also changes the title shown here.
        const bool periodo = recusa.startsWith(QStringLiteral("Informe um período"));
        TMensagemControl::ShowAviso(periodo ? kTituloBusca : QStringLiteral("Procurar nota fiscal"),
                                    recusa);
        return;
    }
    // Copied only after validation, and before the label and the search, which both read the
    // applied filter.
    FFiltroAplicado.Inicio = edtInicio->date();
    FFiltroAplicado.Fim = edtFim->date();
    FFiltroAplicado.Fornecedor = fornecedor;
    AtualizarRotuloPeriodo();
    pnFiltros->hide();
    Pesquisar(true);
}

void TfrmNFEntradaBusca::LimparFiltros() {
    // Resets the editors only. The grid and the applied filter stay as they are until Aplicar is
    // pressed, and Cancelar still keeps the old filter.
    const TFiltroBuscaNFEntrada mes = FiltroBuscaMesAtual(FHoje);
    edtInicio->setDate(mes.Inicio);
    edtFim->setDate(mes.Fim);
    edtFornecedor->clear();
}

void TfrmNFEntradaBusca::BuscarFornecedor() {
    int codigo = 0;
    // Fills the editor and nothing more; the supplier takes effect with Aplicar. Leaving the
    // supplier search without a choice keeps the text already there.
    if (registrations::TfrmFornecedorBusca::Selecionar(this, framework::kDefinicaoConexao, codigo))
        edtFornecedor->setText(QString::number(codigo));
}

void TfrmNFEntradaBusca::btConfirmaClick() {
    // Without a selected row nothing is confirmed and the dialog stays open.
    if (!TemRegistroSelecionado())
        return;
    // Stored before the base handler runs, because Selecionar reads FCodigo as soon as exec
    // returns.
    FCodigo = Dados.Value(QStringLiteral("NFE_IDNFENTRADA")).toInt();
    FRetorno = FCodigo;
    framework::TfrmBasicaBusca::btConfirmaClick();
}

bool TfrmNFEntradaBusca::FormKeyDown(QKeyEvent& tecla) {
    // Enter in the quick text searches; the dialog's default button is not pressed.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        edtTextoRapido->hasFocus()) {
        // Returning true marks the key as handled, so it goes no further and does not confirm the
        // selected row. With the focus elsewhere Enter goes to the base class. Key_Enter is the
        // one on the numeric keypad.
        Pesquisar(true);
        return true;
    }
    return framework::TfrmBasicaBusca::FormKeyDown(tecla);
}

void TfrmNFEntradaBusca::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    // Searches on the first show only, so showing the dialog again keeps its rows. The flag is set
    // before the search because a failure opens a message, and a show event arriving meanwhile
    // must not start a second search.
    if (!FPesquisouAoExibir) {
        FPesquisouAoExibir = true;
        Pesquisar(false);
    }
    // Done on each show, after the search, so the user can type a number or a supplier at once.
    edtTextoRapido->setFocus();
}

}  // namespace purchasing
