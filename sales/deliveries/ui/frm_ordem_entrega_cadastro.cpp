/*
 * Shows one delivery order in a tab and stores it, with a TEdicaoOrdemEntrega holding the data and
 * the widgets only mirroring it. Carregar fills the drop-down lists, loads the edit object and
 * lets Exibir copy it to the screen; Salvar runs the other way, with LerTela copying the fields
 * back before the edit object stores them. The "Entregue" boxes take a shorter path, each tick
 * going straight to the edit object, and FExibindo keeps the ticks Exibir makes out of it. The
 * origin given by the two small subclasses at the end picks the document column and the labels.
 */
#include "sales/deliveries/ui/frm_ordem_entrega_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/ui/editor_data_hora.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sales {

namespace {

// Bounds both the typing, through setMaxLength, and the stored text that Exibir cuts before
// showing it.
constexpr int kLimiteObservacao = 250;

// The upper-casing hangs on textEdited, which Qt emits for the user's edits but not for setText.
// The handler's own setText therefore does not call it again, and text placed by Exibir keeps the
// case it was stored in.
QLineEdit* Observacao(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(kLimiteObservacao);
    // Typed in upper case, as stored.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        // setText moves the cursor to the end, so the position is kept and put back. Typing "x"
        // between the letters of "AB" gives "AxB" with the cursor at 2; without this it would jump
        // to 3 and the next letter would land after the B.
        const int cursor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(cursor);
    });
    return e;
}

// The users (code, nickname) and the active customers with a name, by name.
void PreencherListas(QComboBox* usuarios, QComboBox* clientes, const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    {
        // The query lives in its own block so that it is destroyed before the connection it uses
        // is closed.
        platform::db::Query q(*conexao);
        usuarios->clear();
        // Item 0 of both lists is a blank with a null value. Selecionar relies on it as "nothing
        // chosen", and LerTela then hands that null to the edit object.
        usuarios->addItem(QString(), QVariant());
        q.Open(
            QStringLiteral("select USU_IDUSUARIO, USU_APELIDO from TBUSUARIO order by "
                           "USU_APELIDO"));
        for (; !q.Eof(); q.Next())
            usuarios->addItem(q.Fields(1).AsString().trimmed(), q.Fields(0).AsInteger());
        q.Close();
        clientes->clear();
        clientes->addItem(QString(), QVariant());
        // The coalesce and trim together drop null, empty and all-blank names with one condition.
        q.Open(
            QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE where "
                           "CLI_SITUACAO = 'L' and coalesce(trim(CLI_RAZAOSOCIAL), '') <> '' "
                           "order by CLI_RAZAOSOCIAL"));
        for (; !q.Eof(); q.Next())
            clientes->addItem(q.Fields(1).AsString().trimmed(), q.Fields(0).AsInteger());
        q.Close();
    }
    conexao->Close();
}

// Item 0 is chosen for a null value and also for a code the list lacks, where findData answers -1.
// The list must already be filled with its blank first item.
void Selecionar(QComboBox* c, const QVariant& v) {
    const int i = v.isNull() ? 0 : c->findData(v.toInt());
    c->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

// Only lays out and wires the widgets; no list or order is read until Carregar is called.
TfrmOrdemEntregaCadastro::TfrmOrdemEntregaCadastro(TOrigemEntrega Origem, QWidget* parent,
                                                   const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent),
      FOrigem(Origem),
      FDefinicao(Definicao),
      FEdicao(std::make_unique<TEdicaoOrdemEntrega>(Origem, Definicao)) {
    setObjectName(Origem == TOrigemEntrega::oePedido
                      ? QStringLiteral("frmOrdemEntregaPedidoCadastro")
                      : QStringLiteral("frmOrdemEntregaCondicionalCadastro"));
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* dados = new QGroupBox(QStringLiteral("Dados Principais"), tbsDados);
    auto* fl = new QFormLayout(dados);
    lbOperador = new QLabel(dados);
    lbOperador->setObjectName(QStringLiteral("lbOperador"));
    fl->addRow(QStringLiteral("Operador"), lbOperador);
    lbEmissao = new QLabel(dados);
    lbEmissao->setObjectName(QStringLiteral("lbEmissao"));
    fl->addRow(QString::fromUtf8("Data/Hora Emissão"), lbEmissao);
    edEntrega = new platform::ui::TEditorDataHora(dados);
    edEntrega->setObjectName(QStringLiteral("edEntrega"));
    edEntrega->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    edEntrega->setCalendarPopup(true);
    fl->addRow(QStringLiteral("Data/Hora Entrega"), edEntrega);
    cbEntregador = new QComboBox(dados);
    cbEntregador->setObjectName(QStringLiteral("cbEntregador"));
    fl->addRow(QString::fromUtf8("Entregador/Funcionário"), cbEntregador);
    cbCliente = new QComboBox(dados);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    fl->addRow(QStringLiteral("Cliente :"), cbCliente);
    edObsEntrega = Observacao(dados, "edObsEntrega");
    fl->addRow(QString::fromUtf8("Observações para Entrega"), edObsEntrega);
    edObsCancelamento = Observacao(dados, "edObsCancelamento");
    fl->addRow(QString::fromUtf8("Observações para Cancelamento"), edObsCancelamento);
    raiz->addWidget(dados);
    gbDocumentos = new QGroupBox(QStringLiteral("Documentos da ordem de entrega"), tbsDados);
    auto* dl = new QVBoxLayout(gbDocumentos);
    grdDocumentos = new QTableWidget(0, 2, gbDocumentos);
    grdDocumentos->setObjectName(QStringLiteral("grdDocumentos"));
    grdDocumentos->setHorizontalHeaderLabels(
        {QString::fromUtf8("Número"), QStringLiteral("Entregue")});
    grdDocumentos->verticalHeader()->hide();
    grdDocumentos->horizontalHeader()->setStretchLastSection(true);
    grdDocumentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDocumentos->setMinimumHeight(110);
    dl->addWidget(new QLabel(Origem == TOrigemEntrega::oePedido ? QStringLiteral("Pedidos")
                                                                : QStringLiteral("Condicionais"),
                             gbDocumentos));
    dl->addWidget(grdDocumentos, 1);
    raiz->addWidget(gbDocumentos, 1);
    // Ticking "Entregue" takes effect at once.
    connect(grdDocumentos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* c) {
        // Setting items from Exibir can raise this signal too, so it is ignored while FExibindo is
        // set. Only column 1 carries a tick, and the row must exist in the edit object because it
        // is used there as the document's index.
        if (FExibindo || c->column() != 1 || c->row() >= FEdicao->Documentos().RowCount())
            return;
        FEdicao->DefinirEntregue(c->row(), c->checkState() == Qt::Checked);
    });
    // Salvar's answer is dropped here because Salvar itself shows a refusal and updates the title.
    ConfigurarAcoes([this] { Salvar(); }, [this] { close(); });
}

TfrmOrdemEntregaCadastro::~TfrmOrdemEntregaCadastro() = default;

// The lists must come first, since Exibir finds the deliverer, the customer and the operator's
// nickname in them by code. The title waits for the edit object, which knows only after loading
// whether the order is new.
void TfrmOrdemEntregaCadastro::Carregar(int Cliente, int Documento, qint64 Codigo) {
    PreencherListas(cbEntregador, cbCliente, FDefinicao);
    FEdicao->Carregar(Cliente, Documento, Codigo, framework::UsuarioSessao().Codigo());
    DefinirTitulo(FEdicao->Nova() ? QStringLiteral("Nova Ordem de Entrega")
                                  : QStringLiteral("Editar Ordem de Entrega"),
                  !FEdicao->Nova());
    Exibir();
}

void TfrmOrdemEntregaCadastro::Exibir() {
    FExibindo = true;
    const platform::db::CachedTable& o = FEdicao->Ordem();
    const QVariant emissor = o.Value(0, QStringLiteral("USER_EMISSAO"));
    // The operator's name is looked up in the deliverer list, which holds the users without any
    // filter. A code not found there is shown as it is, so 12 would read "12", and a null one
    // leaves the label empty.
    const int pos = emissor.isNull() ? -1 : cbEntregador->findData(emissor.toInt());
    lbOperador->setText(pos < 0 ? emissor.toString() : cbEntregador->itemText(pos));
    lbEmissao->setText(o.Value(0, QStringLiteral("DTHR_EMISSAO"))
                           .toDateTime()
                           .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    edEntrega->setDateTime(o.Value(0, QStringLiteral("DTHR_ENTREGA")).toDateTime());
    Selecionar(cbEntregador, o.Value(0, QStringLiteral("USER_ENTREGA")));
    Selecionar(cbCliente, o.Value(0, QStringLiteral("ID_CLIENTE")));
    edObsEntrega->setText(
        o.Value(0, QStringLiteral("OBS_ENTREGA")).toString().left(kLimiteObservacao));
    edObsCancelamento->setText(
        o.Value(0, QStringLiteral("OBS_CANCELAMENTO")).toString().left(kLimiteObservacao));
    const platform::db::CachedTable& d = FEdicao->Documentos();
    // The documents' number column depends on the origin, so its name is asked for instead of
    // being written here.
    const QString coluna = TabelaDocumentosOrdem(FOrigem).Documento;
    grdDocumentos->setRowCount(d.RowCount());
    for (int r = 0; r < d.RowCount(); ++r) {
        auto* numero = new QTableWidgetItem(d.Value(r, coluna).toString());
        // Leaving out Qt::ItemIsEditable makes the cell read-only; the box beside it adds only the
        // right to be ticked.
        numero->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grdDocumentos->setItem(r, 0, numero);
        auto* entregue = new QTableWidgetItem;
        entregue->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Only "S", after trimming, ticks the box; null or another value leaves it empty.
        entregue->setCheckState(d.Value(r, QStringLiteral("ENTREGUE")).toString().trimmed() ==
                                        QLatin1String("S")
                                    ? Qt::Checked
                                    : Qt::Unchecked);
        grdDocumentos->setItem(r, 1, entregue);
    }
    // From here on a tick counts as the user's and reaches the edit object.
    FExibindo = false;
}

// Operator and issue are display only and the ticks are already in the edit object, so neither is
// read here.
void TfrmOrdemEntregaCadastro::LerTela() {
    FEdicao->DefinirEntrega(edEntrega->dateTime());
    FEdicao->DefinirEntregador(cbEntregador->currentData());
    FEdicao->DefinirCliente(cbCliente->currentData());
    FEdicao->DefinirObservacaoEntrega(edObsEntrega->text());
    FEdicao->DefinirObservacaoCancelamento(edObsCancelamento->text());
}

// Ends in one of three ways: true when stored, false when saving is disabled or refused, or an
// exception from the database. The screen is read before each attempt, so a refused save can be
// corrected and repeated.
bool TfrmOrdemEntregaCadastro::Salvar() {
    if (!SalvarHabilitado())
        return false;
    LerTela();
    QString erro;
    bool gravou = false;
    try {
        gravou = FEdicao->Salvar(framework::UsuarioSessao().Nome(), erro);
    } catch (const platform::db::DbError& e) {
        // An undetermined outcome means the order may or may not have been stored, so the tab is
        // marked before the error goes on and the check at the top then stops further saves. Other
        // database errors pass through with saving still enabled.
        if (FEdicao->Controle().FIndeterminada)
            MarcarIndeterminado(e.Mensagem());
        throw;
    }
    if (!erro.isEmpty())
        framework::TMensagemControl::ShowAviso(QStringLiteral("Ordem de Entrega"), erro);
    // A new order exists in the database once stored, so the tab changes to the editing title.
    if (gravou)
        DefinirTitulo(QStringLiteral("Editar Ordem de Entrega"), true);
    return gravou;
}

// The origin goes both to the layout and to the edit object, and nothing changes it during the
// tab's life.
TfrmOrdemEntregaPedidoCadastro::TfrmOrdemEntregaPedidoCadastro(QWidget* parent,
                                                               const QString& Definicao)
    : TfrmOrdemEntregaCadastro(TOrigemEntrega::oePedido, parent, Definicao) {}

TfrmOrdemEntregaCondicionalCadastro::TfrmOrdemEntregaCondicionalCadastro(QWidget* parent,
                                                                         const QString& Definicao)
    : TfrmOrdemEntregaCadastro(TOrigemEntrega::oeCondicional, parent, Definicao) {
    setWindowTitle(QStringLiteral("Ordem de Entrega para Condicional"));
}

}  // namespace sales
