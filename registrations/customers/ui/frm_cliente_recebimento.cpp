/*
 * Lets the user pick a customer with open accounts, mark receivables in a grid and hand them to
 * the finance service for settlement. Choosing a customer reloads Lista from a stored procedure
 * and fills the calculated amounts; a change of marks recomputes the totals that settlement later
 * sends. The service, the customer search and the calculation are registered from outside and
 * shared by the windows. One editor tab can be open at a time, held in FEditor, and it blocks
 * Receive and double click until FecharEdicao runs.
 */
#include "registrations/customers/ui/frm_cliente_recebimento.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace registrations {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

const QString kTituloRecebimento = QStringLiteral("Recebimento");

// The registered parts live in function statics, created on first use, so registration works at
// whatever point of start-up it happens. Callers read and assign through the returned reference.
std::shared_ptr<IFinanceiroRecebimento>& Financeiro() {
    static std::shared_ptr<IFinanceiroRecebimento> financeiro;
    return financeiro;
}

std::function<int(QWidget*)>& PesquisaCliente() {
    static std::function<int(QWidget*)> pesquisa;
    return pesquisa;
}

std::function<void(platform::db::MemoryTable&)>& CalculoRecebiveis() {
    static std::function<void(platform::db::MemoryTable&)> calculo;
    return calculo;
}

// Draws the cells in the colour the window gives them.
class TDelegadoRecebiveis : public QStyledItemDelegate {
public:
    explicit TDelegadoRecebiveis(const TfrmClienteRecebimento& Janela)
        : QStyledItemDelegate(Janela.gridDados), FJanela(Janela) {}

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        const QColor cor = FJanela.CorTexto(Indice.row(), Indice.column());
        if (cor.isValid()) {
            Opcao->palette.setColor(QPalette::Text, cor);
            // Selected cells sit on the highlight colour, so the text is lightened: pure red
            // becomes a pale red.
            Opcao->palette.setColor(QPalette::HighlightedText, cor.lighter(170));
        }
    }

private:
    const TfrmClienteRecebimento& FJanela;
};

// Brazilian format with two decimals: 1234.5 becomes 1.234,50.
QString TextoMoeda(const Currency& v) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.ToDouble(), 'f', 2);
}

// Keeps standard exceptions from escaping into Qt's event loop, which does not support them.
// EAbort ends the action silently; the others are shown as an error message.
void Executar(const std::function<void()>& Comando) {
    try {
        Comando();
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

}  // namespace

// Windows already open see the new service too, because they ask for it at each use. After a null
// service, Disponivel warns the user instead.
void RegistrarFinanceiroRecebimento(std::shared_ptr<IFinanceiroRecebimento> Servico) {
    Financeiro() = std::move(Servico);
}

std::shared_ptr<IFinanceiroRecebimento> FinanceiroRecebimento() {
    return Financeiro();
}

void TfrmClienteRecebimento::DefinirPesquisaCliente(std::function<int(QWidget*)> Pesquisa) {
    PesquisaCliente() = std::move(Pesquisa);
}

// With an empty function CalcularCampos falls back on the recorded amounts. A new calculation
// shows at the next load, not in rows already listed.
void TfrmClienteRecebimento::DefinirCalculoRecebiveis(
    std::function<void(platform::db::MemoryTable&)> Calculo) {
    CalculoRecebiveis() = std::move(Calculo);
}

// Linha is a row as the grid shows it, so it is translated into a table position before a value is
// read. The interest column is red whatever the row's state; other cells turn red when
// REC_DIASVENCIDOS is above zero, so 0 keeps the normal colour and 3 gives red. An invalid colour
// tells the delegate to change nothing.
QColor TfrmClienteRecebimento::CorTexto(int Linha, int Coluna) const {
    if (!Lista.Active() || Coluna < 0 || Coluna >= gridDados->Modelo()->Colunas().size())
        return {};
    const int posicao = gridDados->Modelo()->PosicaoTabela(Linha);
    if (posicao < 0)
        return {};
    if (gridDados->Modelo()->Colunas().at(Coluna).Campo == QLatin1String("calc_VlrJuros"))
        return QColor(Qt::red);
    const int dias = Lista.FieldIndex(QStringLiteral("REC_DIASVENCIDOS"));
    if (dias >= 0 && Lista.ValueAt(posicao, dias).toInt() > 0)
        return QColor(Qt::red);
    return {};
}

TfrmClienteRecebimento::TfrmClienteRecebimento(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmClienteRecebimento"));
    setWindowTitle(QStringLiteral("Recebimento de Cliente"));
    pnBusca->hide();
    for (QAction* a : {cad_Novo, cad_Editar, cad_Excluir})
        a->setVisible(false);

    // The customer over the grid.
    auto* cliente = new QWidget(this);
    auto* linha = new QHBoxLayout(cliente);
    linha->addWidget(new QLabel(QStringLiteral("Cliente :"), cliente));
    cbxCliente = new QComboBox(cliente);
    cbxCliente->setObjectName(QStringLiteral("cbxCliente"));
    cbxCliente->setEditable(true);
    // Typed text must not become an item, because such an entry would carry no customer code.
    cbxCliente->setInsertPolicy(QComboBox::NoInsert);
    cbxCliente->setMaxVisibleItems(20);
    linha->addWidget(cbxCliente, 1);
    btnProcuraCliente = new QToolButton(cliente);
    btnProcuraCliente->setText(QStringLiteral("..."));
    btnProcuraCliente->setToolTip(QStringLiteral("Buscar cliente"));
    btnProcuraCliente->setStatusTip(QStringLiteral("Abre a pesquisa para selecionar cliente."));
    linha->addWidget(btnProcuraCliente);
    // The base window must have a vertical root layout. The panel takes the grid's index and
    // pushes the grid down, so the index is asked for again for the footer: with the grid at 2,
    // the customer goes to 2, the grid to 3 and the footer to 4.
    auto* raiz = qobject_cast<QVBoxLayout*>(layout());
    raiz->insertWidget(raiz->indexOf(gridDados), cliente);

    // "Total Marcado" and the buttons under the grid.
    auto* rodape = new QWidget(this);
    auto* layRodape = new QHBoxLayout(rodape);
    auto* marcado = new QGroupBox(QStringLiteral("Total Marcado"), rodape);
    auto* layMarcado = new QHBoxLayout(marcado);
    for (QLabel** l : {&lbMarcados, &lbValor, &lbDescontos, &lbJuros, &lbTotal}) {
        *l = new QLabel(marcado);
        layMarcado->addWidget(*l);
    }
    layRodape->addWidget(marcado, 1);
    chkImprimirComprovante =
        new QCheckBox(QStringLiteral("Imprimir comprovante de pagamento"), rodape);
    chkImprimirComprovante->setChecked(true);
    layRodape->addWidget(chkImprimirComprovante);
    btSelecionarTudo = new QPushButton(QStringLiteral("Selecionar tudo"), rodape);
    btSelecionarTudo->setToolTip(QStringLiteral("Marcar tudo"));
    btSelecionarTudo->setStatusTip(
        QStringLiteral("Marca todos os registros disponíveis na lista."));
    btReceber = new QPushButton(QStringLiteral("Receber"), rodape);
    btFechar = new QPushButton(QStringLiteral("Fechar"), rodape);
    for (QPushButton* b : {btSelecionarTudo, btReceber, btFechar})
        layRodape->addWidget(b);
    raiz->insertWidget(raiz->indexOf(gridDados) + 1, rodape);

    gridDados->DefinirColunas(
        {{"REC_IDRECEBER", QStringLiteral("Lanç."), 70, platform::ui::TResumoColuna::rcContagem},
         {"REC_TIPO", QStringLiteral("Tipo"), 40},
         {"REC_DTEMISSAO", QStringLiteral("Emissão"), 80},
         {"REC_DTVENCIMENTO", QStringLiteral("Vencimento"), 80},
         {"REC_DIASVENCIDOS", QStringLiteral("dias"), 40},
         {"REC_NUMDOCUMENTO", QStringLiteral("Núm. Documento"), 110},
         {"REC_VALOR", QStringLiteral("Valor R$"), 90, platform::ui::TResumoColuna::rcSoma},
         {"calc_VlrDescontos", QStringLiteral("Descontos"), 80,
          platform::ui::TResumoColuna::rcSoma},
         {"calc_VlrJuros", QStringLiteral("Juros"), 80, platform::ui::TResumoColuna::rcSoma},
         {"calc_VlrTotal", QStringLiteral("Total"), 90, platform::ui::TResumoColuna::rcSoma}});
    gridDados->DefinirSelecaoMultipla(true);
    gridDados->Visao()->setItemDelegate(new TDelegadoRecebiveis(*this));

    connect(cbxCliente, &QComboBox::currentIndexChanged, this,
            [this] { Executar([this] { cbxClienteValueChanged(); }); });
    connect(btnProcuraCliente, &QToolButton::clicked, this,
            [this] { Executar([this] { btnProcuraClienteClick(); }); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this,
            [this] { DBGridSelectionChanged(); });
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this,
            [this] { Executar([this] { DBGridDblClick(); }); });
    connect(btSelecionarTudo, &QPushButton::clicked, this, [this] { btSelecionarTudoClick(); });
    connect(btReceber, &QPushButton::clicked, this,
            [this] { Executar([this] { btConfirmaClick(); }); });
    connect(btFechar, &QPushButton::clicked, this, [this] { close(); });

    // The connection comes before CarregarClientes, which queries through it. The last call writes
    // the zero totals and disables Receive.
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    CarregarClientes();
    btSelecionarTudo->setEnabled(false);
    DBGridSelectionChanged();
}

// Qt destroys the child widgets after this class's members are gone. Cutting the signals first
// keeps a late index or selection change from running handlers on destroyed members.
TfrmClienteRecebimento::~TfrmClienteRecebimento() {
    disconnect(cbxCliente, nullptr, this, nullptr);
    disconnect(gridDados, nullptr, this, nullptr);
}

// Lists customers with at least one account in situation A. Grouping by the five selected columns
// turns several such accounts of one customer into a single entry, sorted by name.
void TfrmClienteRecebimento::CarregarClientes() {
    platform::db::Query q(*FConexao);
    q.Open(QStringLiteral(
        "SELECT TBCLIENTE.CLI_IDCLIENTE, TBCLIENTE.CLI_RAZAOSOCIAL, TBCLIENTE.CLI_SITUACAO, "
        "TBCLIENTE.CLI_CNPJCPF, TBCLIENTE.CLI_ENDERECO FROM TBCONTAR INNER JOIN TBCLIENTE ON "
        "TBCONTAR.REC_IDCLIENTE = TBCLIENTE.CLI_IDCLIENTE WHERE 1=1 AND TBCONTAR.REC_SITUACAO = "
        "'A' GROUP BY 1,2,3,4,5 ORDER BY 2"));
    qryClientes.CopyFrom(q);
    q.Close();
    // Clearing and filling the combo changes its index, as the first item added becomes current.
    // Blocked signals keep that from loading receivables, so a caller that needs the list
    // refreshed must do it itself.
    const QSignalBlocker bloqueio(cbxCliente);
    cbxCliente->clear();
    for (int i = 0; i < qryClientes.RecordCount(); ++i)
        cbxCliente->addItem(qryClientes.ValueAt(i, 1).toString().trimmed(),
                            qryClientes.ValueAt(i, 0).toInt());
    cbxCliente->setCurrentIndex(-1);
    cbxCliente->setEditText(QString());
}

int TfrmClienteRecebimento::ClienteSelecionado() const {
    return cbxCliente->currentIndex() < 0 ? 0 : cbxCliente->currentData().toInt();
}

// Setting the index a combo already has emits no signal, so the handler is called directly to
// reload. A customer without open accounts is not in the combo: findData gives -1 and the choice
// is cleared.
void TfrmClienteRecebimento::SelecionarCliente(int Codigo) {
    const int indice = cbxCliente->findData(Codigo);
    if (indice == cbxCliente->currentIndex())
        cbxClienteValueChanged();
    else
        cbxCliente->setCurrentIndex(indice);
}

void TfrmClienteRecebimento::AbrirRecebiveis() {
    Lista.Close();
    Lista.Clear();
    const int cliente = ClienteSelecionado();
    if (cliente <= 0) {
        gridDados->Recarregar();
        return;
    }
    platform::db::Query q(*FConexao);
    q.Open(QStringLiteral("select * from SP_CLIENTE_CONTARECEBER(:IDCLIENTE)"), {cliente});
    for (int i = 0; i < q.FieldCount(); ++i) {
        platform::db::MemoryField f;
        f.name = q.Fields(i).Name();
        f.type = q.Fields(i).Type();
        // Fields from the procedure are read-only; the three calculated ones below are not,
        // because CalcularCampos writes to them.
        f.readOnly = true;
        Lista.AddField(f);
    }
    for (const char* campo : {"calc_VlrDescontos", "calc_VlrJuros", "calc_VlrTotal"}) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(campo);
        f.type = platform::db::FieldType::Numeric;
        Lista.AddField(f);
    }
    Lista.FieldDefRef(QStringLiteral("REC_IDRECEBER")).displayFormat = QStringLiteral("0000000");
    Lista.Open();
    for (; !q.Eof(); q.Next()) {
        QVariantList valores;
        for (int i = 0; i < q.FieldCount(); ++i)
            valores << q.Fields(i).Value();
        // One null for each calculated field, which were added after the query's own fields.
        valores << QVariant() << QVariant() << QVariant();
        Lista.Append(valores);
    }
    q.Close();
    // Done before the cursor returns to the first row, since the calculation walks the table to
    // its end.
    CalcularCampos();
    Lista.First();
    gridDados->Ordenar(3);
    gridDados->Recarregar();
}

// The calculated amounts of each row, by the finance calculation when the program set one;
// otherwise a settled row shows what was recorded at settlement and an open row its balance.
void TfrmClienteRecebimento::CalcularCampos() {
    if (CalculoRecebiveis()) {
        for (bool mais = Lista.First(); mais && !Lista.Eof(); mais = Lista.Next())
            CalculoRecebiveis()(Lista);
        return;
    }
    const auto moeda = [this](const char* campo) {
        const QVariant v = Lista.Value(QString::fromLatin1(campo));
        return v.isNull() ? Currency() : v.value<Currency>();
    };
    for (bool mais = Lista.First(); mais && !Lista.Eof(); mais = Lista.Next()) {
        const QString situacao = Lista.Value(QStringLiteral("REC_SITUACAO")).toString().trimmed();
        const Currency saldo =
            moeda("REC_VALOR") - moeda("REC_VALOR_AMORTIZADO") - moeda("REC_VALOR_RESTANTE");
        // A situation other than A or L leaves the three fields null, and DBGridSelectionChanged
        // counts them as zero.
        if (situacao == QLatin1String("A")) {
            Lista.SetValue(QStringLiteral("calc_VlrJuros"), QVariant::fromValue(Currency()));
            Lista.SetValue(QStringLiteral("calc_VlrDescontos"), QVariant::fromValue(Currency()));
            Lista.SetValue(QStringLiteral("calc_VlrTotal"), QVariant::fromValue(saldo));
        } else if (situacao == QLatin1String("L")) {
            Lista.SetValue(QStringLiteral("calc_VlrJuros"),
                           QVariant::fromValue(moeda("REC_VLRJURO")));
            Lista.SetValue(QStringLiteral("calc_VlrDescontos"),
                           QVariant::fromValue(moeda("REC_VLRDESCONTO")));
            // For a balance of 100,00 with interest of 5,00 and a discount of 2,00 the total is
            // 103,00.
            Lista.SetValue(
                QStringLiteral("calc_VlrTotal"),
                QVariant::fromValue(saldo + moeda("REC_VLRJURO") - moeda("REC_VLRDESCONTO")));
        }
    }
}

// Without a customer the list is just emptied; the message is kept for a chosen customer who turns
// out to have no rows.
void TfrmClienteRecebimento::cbxClienteValueChanged() {
    AbrirRecebiveis();
    const bool linhas = Lista.Active() && !Lista.IsEmpty();
    btSelecionarTudo->setEnabled(linhas);
    if (ClienteSelecionado() <= 0) {
        DBGridSelectionChanged();
        return;
    }
    if (linhas) {
        gridDados->Visao()->setFocus();
        // The first row becomes current; nothing is marked until the user marks it.
        gridDados->Visao()->selectionModel()->setCurrentIndex(gridDados->Modelo()->index(0, 0),
                                                              QItemSelectionModel::NoUpdate);
        // Clearing the selection leaves the current index in place. The totals are then recomputed
        // here without relying on a signal from the grid.
        gridDados->Visao()->selectionModel()->clearSelection();
        DBGridSelectionChanged();
    } else {
        Lista.Close();
        gridDados->Recarregar();
        DBGridSelectionChanged();
        TMensagemControl::ShowInformacao(kTituloRecebimento,
                                         QStringLiteral("Cliente não possui contas a receber."));
        cbxCliente->setFocus();
    }
}

// The registered search wins over the built-in dialog. A cancelled dialog leaves the code at 0,
// and the current customer stays.
void TfrmClienteRecebimento::btnProcuraClienteClick() {
    int codigo = 0;
    if (PesquisaCliente()) {
        codigo = PesquisaCliente()(this);
    } else {
        TfrmClienteBusca busca(this);
        if (busca.exec() == QDialog::Accepted)
            codigo = busca.Retorno().toInt();
    }
    if (codigo > 0)
        SelecionarCliente(codigo);
}

// Starts from zero on each call, so repeated calls add nothing twice. btConfirmaClick sends these
// totals, so they must match the marks. Marking rows of 100,00 and 50,00 shows "Marcados: 2" and
// "Valor : 150,00".
void TfrmClienteRecebimento::DBGridSelectionChanged() {
    TotalValor = TotalDescontos = TotalJuros = Total = Currency();
    const QVector<int> posicoes =
        Lista.Active() ? gridDados->PosicoesSelecionadas() : QVector<int>();
    const auto moeda = [this](int posicao, const char* campo) {
        const QVariant v = Lista.ValueAt(posicao, Lista.FieldIndex(QString::fromLatin1(campo)));
        return v.isNull() ? Currency() : v.value<Currency>();
    };
    for (int p : posicoes) {
        TotalValor += moeda(p, "REC_VALOR");
        TotalDescontos += moeda(p, "calc_VlrDescontos");
        TotalJuros += moeda(p, "calc_VlrJuros");
        Total += moeda(p, "calc_VlrTotal");
    }
    lbMarcados->setText(QStringLiteral("Marcados: %1").arg(posicoes.size()));
    lbValor->setText(QStringLiteral("Valor : ") + TextoMoeda(TotalValor));
    lbDescontos->setText(QStringLiteral("Desc. : ") + TextoMoeda(TotalDescontos));
    lbJuros->setText(QStringLiteral("Juros : ") + TextoMoeda(TotalJuros));
    lbTotal->setText(QStringLiteral("Total : ") + TextoMoeda(Total));
    // Receive needs a marked row and no open editor, which is why this method also runs after a
    // tab opens or closes.
    btReceber->setEnabled(!posicoes.isEmpty() && !FEditor);
}

void TfrmClienteRecebimento::btSelecionarTudoClick() {
    gridDados->MarcarTudo();
    DBGridSelectionChanged();
}

// Splits the marked rows by type. With titles 12 and 18 and cheque 15 marked, TIT gives 12,18 and
// CHQ gives 15; no match gives an empty string.
QString TfrmClienteRecebimento::CodigosSelecionados(const QString& Tipo) const {
    QStringList codigos;
    if (!Lista.Active())
        return {};
    QVector<int> posicoes = gridDados->PosicoesSelecionadas();
    // Puts the codes in table order, whatever order the grid reports the marks in.
    std::sort(posicoes.begin(), posicoes.end());
    const int tipo = Lista.FieldIndex(QStringLiteral("REC_TIPO"));
    const int codigo = Lista.FieldIndex(QStringLiteral("REC_IDRECEBER"));
    for (int p : posicoes)
        if (Lista.ValueAt(p, tipo).toString().trimmed() == Tipo)
            codigos << QString::number(Lista.ValueAt(p, codigo).toLongLong());
    return codigos.join(QLatin1Char(','));
}

QString TfrmClienteRecebimento::TitulosSelecionados() const {
    return CodigosSelecionados(QStringLiteral("TIT"));
}

QString TfrmClienteRecebimento::ChequesSelecionados() const {
    return CodigosSelecionados(QStringLiteral("CHQ"));
}

// True means Financeiro() can be used; false means the user has already been told which screen is
// unavailable.
bool TfrmClienteRecebimento::Disponivel(const QString& Tela) {
    if (Financeiro())
        return true;
    TMensagemControl::ShowAviso(kTituloRecebimento, kTelaIndisponivel.arg(Tela));
    return false;
}

// Opens the current record in the finance service's editor; a type other than TIT is treated as a
// cheque. Does nothing while an editor is open or when there is no current record.
void TfrmClienteRecebimento::DBGridDblClick() {
    if (FEditor || !Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return;
    const bool titulo =
        Lista.Value(QStringLiteral("REC_TIPO")).toString().trimmed() == QLatin1String("TIT");
    if (!Disponivel(titulo ? QStringLiteral("Contas a Receber")
                           : QStringLiteral("Cheques Recebidos")))
        return;
    const std::int64_t codigo = Lista.Value(QStringLiteral("REC_IDRECEBER")).toLongLong();
    framework::TfrmBasicaCadastroAba* edicao =
        titulo ? Financeiro()->AbrirTitulo(this, codigo) : Financeiro()->AbrirCheque(this, codigo);
    if (!edicao)
        return;
    // If showing the tab fails, FEditor is cleared, since a leftover pointer would block the
    // window, and the error goes on to Executar.
    try {
        FEditor = edicao;
        FEditandoBaixa = false;
        MostrarCadastro(
            edicao, [this] { ConfirmarEdicaoTitulo(); }, [this] { FecharEdicao(); });
    } catch (...) {
        FEditor = nullptr;
        delete edicao;
        throw;
    }
    DBGridSelectionChanged();
}

void TfrmClienteRecebimento::ConfirmarEdicaoTitulo() {
    if (!FEditor || !Financeiro() || !Financeiro()->SalvarEdicao(FEditor))
        return;
    // The key is read before the reload, because AbrirRecebiveis rebuilds the table and ends on
    // the first row. Locate then returns to the edited record.
    const QString tipo = Lista.Value(QStringLiteral("REC_TIPO")).toString();
    const QVariant codigo = Lista.Value(QStringLiteral("REC_IDRECEBER"));
    FecharEdicao();
    AbrirRecebiveis();
    Lista.Locate({QStringLiteral("REC_TIPO"), QStringLiteral("REC_IDRECEBER")}, {tipo, codigo});
    gridDados->Recarregar();
    DBGridSelectionChanged();
}

// Shared end of both kinds of editor, on cancel and after a save. FEditor is cleared before the
// totals are refreshed, because that call enables Receive only without an editor.
void TfrmClienteRecebimento::FecharEdicao() {
    EncerrarCadastro();
    FEditor = nullptr;
    FEditandoBaixa = false;
    DBGridSelectionChanged();
}

// Packs the marked rows, their totals and the receipt option into one request, from which the
// finance service builds the settlement tab.
void TfrmClienteRecebimento::btConfirmaClick() {
    if (FEditor || gridDados->QuantidadeSelecionada() <= 0 || !Lista.Active())
        return;
    if (!Disponivel(QStringLiteral("Baixa de títulos")))
        return;
    TBaixaRecebimento baixa;
    baixa.Cliente = ClienteSelecionado();
    baixa.QtdeRegistros = gridDados->QuantidadeSelecionada();
    baixa.IDNatLancamento = Lista.Value(QStringLiteral("REC_IDNATLANCAMENTO")).toInt();
    baixa.Registros = TitulosSelecionados();
    baixa.Cheques = ChequesSelecionados();
    baixa.ValorPrincipal = TotalValor;
    baixa.ValorDescontos = TotalDescontos;
    baixa.ValorJuros = TotalJuros;
    baixa.ValorTotal = Total;
    baixa.ImprComprovante = chkImprimirComprovante->isChecked();
    // This callback closes the tab and reloads the window, so the confirm handler below does
    // neither.
    baixa.AoConfirmar = [this] { ConcluirRecebimento(); };
    framework::TfrmBasicaCadastroAba* aba = Financeiro()->CriarBaixa(this, baixa);
    if (!aba)
        return;
    try {
        FEditor = aba;
        FEditandoBaixa = true;
        MostrarCadastro(
            aba,
            [this] {
                // Checked again because this runs later, when the tab or the registered service
                // may be gone.
                if (FEditor && Financeiro())
                    Financeiro()->ConfirmarBaixa(FEditor);
            },
            [this] { FecharEdicao(); });
    } catch (...) {
        FEditor = nullptr;
        delete aba;
        throw;
    }
    DBGridSelectionChanged();
}

// Reloads the customers too, since one whose last open account was settled no longer belongs in
// the combo. That leaves no customer chosen, so AbrirRecebiveis empties the list.
void TfrmClienteRecebimento::ConcluirRecebimento() {
    FecharEdicao();
    CarregarClientes();
    AbrirRecebiveis();
    // The combo's signals were blocked during the reload, so cbxClienteValueChanged did not run
    // and the button is switched off here.
    btSelecionarTudo->setEnabled(false);
    DBGridSelectionChanged();
    cbxCliente->setFocus();
}

// F12 stands for the Receive button and obeys its state. The key counts as handled even when
// Receive is disabled, so it does not reach the base window; other keys do.
bool TfrmClienteRecebimento::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_F12) {
        if (!FEditor && btReceber->isEnabled())
            Executar([this] { btConfirmaClick(); });
        return true;
    }
    return framework::TfrmBasicaManutencao::FormKeyDown(tecla);
}

}  // namespace registrations
