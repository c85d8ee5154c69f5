/*
 * Drives the editing window of an outgoing invoice, from loading the draft to saving it. FEdicao
 * owns the draft, and its header table FCabecalho is the shared state: controls write to it
 * through DefinirCabecalho, and the display methods read it back. After a change that matters,
 * AplicarRegras rebuilds a summary of the header and sets which controls are enabled and which
 * tabs are visible. FCarregando marks programmatic updates, during which the change handlers
 * return without writing. Gravar saves and steers the window to the failing tab, while Salvar
 * turns its exceptions into messages.
 */
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"

#include "invoicing/editor/ui/frm_nfsaida_cadastro_apoio.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "invoicing/editor/core/regras_tela_nfsaida.h"
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"
#include "invoicing/editor/ui/frm_nfsaida_procura_nota_referenciada.h"
#include "invoicing/editor/ui/frm_nfsaida_procurar_cupom.h"
#include "invoicing/editor/ui/frm_nfsaida_selecionar_itens_devolucao.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/rules/core/referencias.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

using platform::base::Currency;
using platform::db::MemoryTable;
using platform::ui::TColunaGrade;
using platform::ui::TResumoColuna;

namespace tela_nfsaida {

// This and the four accessors below keep a replaceable function in a function-local static. The
// reference lets the Definir methods assign to it, and the value stays for the rest of the
// process, across windows.
std::function<QDate()>& Hoje() {
    static std::function<QDate()> h;
    return h;
}
TfrmNFSaidaCadastro::TCriarEditorItem& CriacaoEditorItem() {
    static TfrmNFSaidaCadastro::TCriarEditorItem c;
    return c;
}
TfrmNFSaidaCadastro::TProcurarReferencia& ProcuraReferencia() {
    static TfrmNFSaidaCadastro::TProcurarReferencia p;
    return p;
}
std::function<std::vector<TCupomReferencia>()>& ProcuraCupom() {
    static std::function<std::vector<TCupomReferencia>()> p;
    return p;
}
TEdicaoNFSaida::TEscolhaItensDevolucao& EscolhaDevolucao() {
    static TEdicaoNFSaida::TEscolhaItensDevolucao e;
    return e;
}

// Text that cannot be read as a value becomes a default Currency, so a caller cannot tell bad
// input from that default.
Currency LerValor(const QString& texto) {
    return platform::base::LerValorDigitado(texto).value_or(Currency());
}

Currency ComoDinheiro(const QVariant& v) {
    if (v.isNull())
        return Currency();
    // A stored Currency is taken directly. Other types go through their text form, and text that
    // does not parse gives a default Currency.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

// ",#0.00": thousands grouped, two decimals.
QString Formatar(Currency c) {
    // The sign is taken off before grouping, so that it is not counted as a digit. For -1234567.5
    // the text is "-1234567,50"; dots go in at positions 4 and then 1 of "1234567", giving
    // "-1.234.567,50".
    const QString t = c.ToString(2, QLatin1Char(','));
    const bool negativo = t.startsWith(QLatin1Char('-'));
    QString inteiro = t.section(QLatin1Char(','), 0, 0);
    if (negativo)
        inteiro.remove(0, 1);
    // Working from right to left keeps the positions still to come valid after each insertion.
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
           t.section(QLatin1Char(','), 1);
}

// The last group may be shorter: ten characters give groups of 4, 4 and 2, and an empty key gives
// an empty text.
QString ChaveEmGrupos(const QString& chave) {
    QStringList grupos;
    for (int i = 0; i < chave.size(); i += 4)
        grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

// The optional blank entry carries a null code, so choosing it stores null in the header column.
// Signals are blocked while the list is rebuilt.
void Preencher(QComboBox* combo, const std::vector<TOpcaoNFSaida>& opcoes, bool vazio) {
    const QSignalBlocker b(combo);
    combo->clear();
    if (vazio)
        combo->addItem(QString(), QVariant());
    for (const TOpcaoNFSaida& o : opcoes)
        combo->addItem(o.Texto, o.Codigo);
}

// Codes are compared as trimmed text, so a number and its text form match, and the first match
// wins. A null code matches no entry, not even the blank one, and goes on to the fallback below.
void Selecionar(QComboBox* combo, const QVariant& codigo) {
    const QSignalBlocker b(combo);
    int i = -1;
    for (int k = 0; k < combo->count(); ++k) {
        const QVariant d = combo->itemData(k);
        if (!d.isNull() && !codigo.isNull() &&
            d.toString().trimmed() == codigo.toString().trimmed()) {
            i = k;
            break;
        }
    }
    // An editable combo shows an unknown code as typed text. Others fall back to entry 0, which is
    // the blank entry when the list has one and otherwise a real option.
    if (i < 0 && combo->isEditable()) {
        combo->setEditText(codigo.toString());
        return;
    }
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

// Each button carries its database code in the "codigo" property, which CodigoOpcao and
// MarcarOpcao use. The group ids are just 0, 1, 2 in list order. Both the buttons and the button
// group belong to the new group box, which is returned through grupo.
QButtonGroup* Opcoes(QWidget* pai, QGroupBox*& grupo, const QString& titulo,
                     const QList<QPair<QString, QString>>& itens, const char* nome) {
    grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QString::fromLatin1(nome));
    auto* l = new QHBoxLayout(grupo);
    auto* g = new QButtonGroup(grupo);
    int id = 0;
    for (const auto& [texto, codigo] : itens) {
        auto* r = new QRadioButton(texto, grupo);
        r->setProperty("codigo", codigo);
        l->addWidget(r);
        g->addButton(r, id++);
    }
    return g;
}

// With no button checked the code is an empty string.
QString CodigoOpcao(QButtonGroup* g) {
    return g->checkedButton() ? g->checkedButton()->property("codigo").toString() : QString();
}

void MarcarOpcao(QButtonGroup* g, const QString& codigo) {
    // This silences the button group's own signals, not those of the individual buttons.
    const QSignalBlocker b(g);
    for (QAbstractButton* r : g->buttons())
        if (r->property("codigo").toString() == codigo.trimmed()) {
            r->setChecked(true);
            return;
        }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for as long as it takes to clear them. This is how an unknown or blank code shows as no
    // choice.
    g->setExclusive(false);
    for (QAbstractButton* r : g->buttons())
        r->setChecked(false);
    g->setExclusive(true);
}

bool Sim(QWidget* pai, const QString& titulo, const QString& mensagem, int botaoDefault) {
    Q_UNUSED(pai);
    // 1: "No" is the default button.
    return framework::TMensagemControl::ShowConfirmacaoComTitulo(
               titulo, mensagem, botaoDefault == 1 ? framework::MB_DEFBUTTON2 : 0) ==
           framework::mrYes;
}

QString NomeUsuario() {
    return framework::UsuarioSessao().Nome();
}

}  // namespace tela_nfsaida

using namespace tela_nfsaida;

// The date source is read in the constructor, so it has to be set before the window is created. An
// empty function means the system date.
void TfrmNFSaidaCadastro::DefinirHoje(std::function<QDate()> h) {
    Hoje() = std::move(h);
}
void TfrmNFSaidaCadastro::DefinirEditorItem(TCriarEditorItem c) {
    CriacaoEditorItem() = std::move(c);
}
void TfrmNFSaidaCadastro::DefinirProcuraReferencia(TProcurarReferencia p) {
    ProcuraReferencia() = std::move(p);
}
void TfrmNFSaidaCadastro::DefinirProcuraCupom(std::function<std::vector<TCupomReferencia>()> p) {
    ProcuraCupom() = std::move(p);
}
void TfrmNFSaidaCadastro::DefinirEscolhaDevolucao(TEdicaoNFSaida::TEscolhaItensDevolucao e) {
    EscolhaDevolucao() = std::move(e);
}

// The order matters here: the draft is created first because the selectors bind to its header
// table, then the widgets, then the lists, and then the values that pick entries from those lists.
// FCarregando stays set until the end so that filling controls does not count as editing.
TfrmNFSaidaCadastro::TfrmNFSaidaCadastro(QWidget* AOwner, bool Novo, int Numero, int Serie,
                                         const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(AOwner), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFSaidaCadastro"));
    setWindowTitle(kDescricaoEmissaoNF);
    SetTudoMaisculo(false);
    const QDate hoje = Hoje() ? Hoje()() : QDate::currentDate();
    try {
        FEdicao = std::make_unique<TEdicaoNFSaida>(Novo, Numero, Serie, hoje, FDefinicao);
    } catch (const framework::EInvalidOpException&) {
        // The draft's refusal to open is turned into a database error with a message for the user.
        // Other exceptions pass through unchanged.
        throw platform::db::DbError(
            QString::fromUtf8("A Nota de Saída selecionada não está disponível."));
    }
    FEdicao->DefinirUsuario(NomeUsuario());
    FCarregando = true;
    MontarTela();
    CarregarListas();
    DefinirTitulo(
        Novo ? QStringLiteral("Adicionar nota de saída") : QStringLiteral("Editar nota de saída"),
        !Novo);
    ExibirCabecalho();
    ExibirGrades();
    CarregarNaturezas();
    CarregarCFOPs();
    {
        // Just the client's state is read here. Going through ValidarCliente would also write
        // NFS_DESTINO and so put a merely opened note into edit.
        const int cliente = TextoCabecalho(QStringLiteral("NFS_IDCLIENTE")).toInt();
        if (cliente > 0)
            FUFCliente = LerUFsClienteEmpresa(cliente, FDefinicao).UFCliente;
    }
    // Remembering the loaded states lets LocalUFAlterada tell a real change from the value that
    // was already there.
    FUFEntrega = TextoCabecalho(QStringLiteral("ENTREGA_UF")).toUpper();
    FUFRetirada = TextoCabecalho(QStringLiteral("RETIRADA_UF")).toUpper();
    CarregarCidades(QStringLiteral("ENTREGA_"), cbEntregaCidade);
    CarregarCidades(QStringLiteral("RETIRADA_"), cbRetiradaCidade);
    setWindowTitle(QStringLiteral("%1 - [%2]")
                       .arg(kDescricaoEmissaoNF, TextoCabecalho(QStringLiteral("NFS_SITUACAO"))));
    // AplicarRegras leaves this tab alone on a new note without a foreign client, so its starting
    // state has to be set here.
    if (Novo)
        pgPrincipal->setTabVisible(pgPrincipal->indexOf(tbsImportacao), false);
    lbCodigo->setText(Novo ? QString() : QString::number(Numero));
    AplicarRegras();
    pgNota->setCurrentIndex(0);
    pgReferencias->setCurrentIndex(0);
    pgPrincipal->setCurrentIndex(0);
    // From here on the change handlers write to the header.
    FCarregando = false;
    FMostrou = true;
    ConfigurarAcoes([this] { Salvar(); },
                    [this] {
                        // Cancelling undoes pending header changes when the row is in Edit. A row
                        // in another state, such as one being inserted, is not touched before the
                        // window closes.
                        MemoryTable& c = FEdicao->Rascunho().FCabecalho;
                        if (c.State() == MemoryTable::RowState::Edit)
                            c.Cancel();
                        close();
                    });
}

TfrmNFSaidaCadastro::~TfrmNFSaidaCadastro() {
    // The destructor body runs before the members are destroyed, so the item editor goes while
    // FEdicao and its draft still exist.
    delete FEditorDetalhe;
    FEditorDetalhe = nullptr;
}

// An empty header, an unknown column, a null and a blank value all give an empty string, so this
// cannot be used to tell null from blank.
QString TfrmNFSaidaCadastro::TextoCabecalho(const QString& Coluna) const {
    const MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    if (c.IsEmpty() || c.FieldIndex(Coluna) < 0)
        return QString();
    return c.Value(Coluna).toString().trimmed();
}

void TfrmNFSaidaCadastro::DefinirCabecalho(const QString& Coluna, const QVariant& Valor) {
    MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    if (c.IsEmpty())
        return;
    // A row at rest must be opened for editing before it is written. A row already being edited or
    // inserted takes the value directly, and the change is not posted here.
    if (c.State() == MemoryTable::RowState::Browse)
        c.Edit();
    c.SetValue(Coluna, Valor);
}

// Registers two directions: the entry in FCampos lets ExibirCabecalho refresh the editor, and the
// connection writes the typed text back.
void TfrmNFSaidaCadastro::CampoTexto(QLineEdit* Editor, const QString& Coluna, bool Maiusculo) {
    FCampos.append(
        {Editor, Coluna, [this, Editor, Coluna] { Editor->setText(TextoCabecalho(Coluna)); }});
    connect(Editor, &QLineEdit::editingFinished, this, [this, Editor, Coluna, Maiusculo] {
        if (FCarregando || Editor->isReadOnly())
            return;
        const QString t = Maiusculo ? Editor->text().toUpper() : Editor->text();
        // editingFinished also comes when the user merely leaves the field. Without this
        // comparison, tabbing through the form would put the header into edit.
        if (t.trimmed() == TextoCabecalho(Coluna))
            return;
        // Blank text is stored as null. With Maiusculo set, " sp " is stored as "SP".
        DefinirCabecalho(Coluna, t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()));
    });
}

// The mask fixes the shape of the text but not its meaning: 31/02/2024 fits it, is not a valid
// date, and is stored as null.
void TfrmNFSaidaCadastro::CampoData(QLineEdit* Editor, const QString& Coluna) {
    Editor->setInputMask(QStringLiteral("99/99/9999;_"));
    FCampos.append({Editor, Coluna, [this, Editor, Coluna] {
                        const QVariant v = FEdicao->Rascunho().FCabecalho.Value(Coluna);
                        const QDate d = v.toDate();
                        Editor->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                                    : QString());
                    }});
    connect(Editor, &QLineEdit::editingFinished, this, [this, Editor, Coluna] {
        if (FCarregando || Editor->isReadOnly())
            return;
        const QDate d = QDate::fromString(Editor->text(), QStringLiteral("dd/MM/yyyy"));
        DefinirCabecalho(Coluna, d.isValid() ? QVariant(d) : QVariant());
    });
}

void TfrmNFSaidaCadastro::CampoCombo(QComboBox* Combo, const QString& Coluna) {
    FCampos.append({Combo, Coluna, [this, Combo, Coluna] {
                        Selecionar(Combo, FEdicao->Rascunho().FCabecalho.Value(Coluna));
                    }});
    // activated is sent for a choice made by the user, not for a change of index from code, so
    // Selecionar does not come back through here.
    connect(Combo, &QComboBox::activated, this, [this, Combo, Coluna] {
        if (FCarregando)
            return;
        DefinirCabecalho(Coluna, Combo->currentData());
        // Validating the client again recomputes NFS_DESTINO from the states, replacing the
        // destination then in the header.
        if (Coluna == QLatin1String("NFS_IDVENDEDOR"))
            ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
        // The CFOP list depends on the destination, which is already in the header at this point
        // because the loader reads it from there.
        if (Coluna == QLatin1String("NFS_DESTINO"))
            CarregarCFOPs();
        if (Coluna == QLatin1String("NFS_IDPARCELAMENTO") || Coluna == QLatin1String("NFS_DESTINO"))
            AplicarRegras();
    });
}

// Fills the combos and binds the two selectors to the header table. The selectors receive pointers
// to FCabecalho and FTransportadoras, so both must stay in place while the selectors are in use.
void TfrmNFSaidaCadastro::CarregarListas() {
    using L = TListaNFSaida;
    const auto ler = [this](L l) { return CarregarListaSeletorNFSaida(l, FDefinicao); };
    const auto ufs = ler(L::lnUFs);
    Preencher(cbEntregaUF, ufs);
    Preencher(cbRetiradaUF, ufs);
    Preencher(cbVendedor, ler(L::lnVendedores));
    // The carriers are the tab's own catalogue, reloaded when the registry's list moved.
    {
        // The block closes this connection as soon as the carriers are read. The reload callback
        // below opens its own.
        platform::db::Connection conexao(FDefinicao);
        registrations::CarregarListaTransportadoras(conexao, FTransportadoras);
    }
    SeletorTransportadora->ConfigurarCatalogo(
        &FEdicao->Rascunho().FCabecalho, QStringLiteral("NFS_IDTRANSPORTADORA"), &FTransportadoras,
        [this](QObject*) {
            platform::db::Connection conexao(FDefinicao);
            registrations::CarregarListaTransportadoras(conexao, FTransportadoras);
        },
        [this](QObject*) {
            // Opens the header row for editing ahead of a carrier change made by the user. During
            // loading the row stays at rest.
            MemoryTable& c = FEdicao->Rascunho().FCabecalho;
            if (!FCarregando && !c.IsEmpty() && c.State() == MemoryTable::RowState::Browse)
                c.Edit();
        });
    // There is no blank entry here, so a missing or unknown code shows the first payment method.
    Preencher(cbFormaPagamento, ler(L::lnFinalizadoras), false);
    FParcelamentos = ler(L::lnParcelamentos);
    Preencher(cbParcelamento, FParcelamentos);
    Preencher(cbCartaoBandeira, ler(L::lnCartoes));
    Preencher(cbMensagem, ler(L::lnMensagens));
    SeletorCliente->Configurar(
        &FEdicao->Rascunho().FCabecalho, QStringLiteral("NFS_IDCLIENTE"),
        [](MemoryTable& d) { CarregarListaClientes(d, false); },
        [this](QObject*) {
            // Showing a stored client must not be taken for choosing one, which would recompute
            // the destination and move the user to another tab.
            if (FCarregando)
                return;
            ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
            // On an existing note the choice leads on to the products. On a new one the user stays
            // on the tab and the final consumer box may be ticked.
            if (!FEdicao->CadNovo())
                pgPrincipal->setCurrentWidget(tbsProdutos);
            else
                ConsumidorFinalDoCliente();
        });
}

void TfrmNFSaidaCadastro::CarregarNaturezas() {
    const int serie = TextoCabecalho(QStringLiteral("NFS_SERIE")).toInt();
    const QString tipo = TextoCabecalho(QStringLiteral("NFS_TIPO"));
    // The list depends on series and type alone, so it is not read again while both are unchanged.
    if (serie == FSerieNaturezas && tipo == FTipoNaturezas)
        return;
    // The visible text is kept across the reload, because clearing and refilling the combo
    // replaces it. The stored value is used if nothing was typed.
    const QString atual = cbNatureza->currentText();
    const QStringList naturezas = CarregarNaturezasOperacao(serie, tipo, FDefinicao);
    const QSignalBlocker b(cbNatureza);
    cbNatureza->clear();
    cbNatureza->addItems(naturezas);
    cbNatureza->setEditText(atual.isEmpty() ? TextoCabecalho(QStringLiteral("NFS_NATUREZAOPERACAO"))
                                            : atual);
    // The pair is remembered after the load, so a load that throws is tried again next time.
    FSerieNaturezas = serie;
    FTipoNaturezas = tipo;
}

void TfrmNFSaidaCadastro::CarregarCFOPs() {
    FCFOPs = CarregarCFOPsOperacao(
        TextoCabecalho(QStringLiteral("NFS_TIPO")),
        OperacaoDestinoNFSaida(FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_DESTINO"))),
        FDefinicao);
    // An item editor that is already open gets the new list too. The cast gives null when there is
    // none, and then just FCFOPs is updated.
    if (auto* item = qobject_cast<TfrmNFSaidaItemCadastro*>(FEditorDetalhe))
        item->DefinirCFOPs(FCFOPs);
}

// The prefix selects the address: "ENTREGA_" reads ENTREGA_UF and ENTREGA_CIDADE. Without a state
// the list stays empty.
void TfrmNFSaidaCadastro::CarregarCidades(const QString& Prefixo, QComboBox* Cidade) {
    const QString uf = TextoCabecalho(Prefixo + QStringLiteral("UF"));
    const QString atual = TextoCabecalho(Prefixo + QStringLiteral("CIDADE"));
    const QSignalBlocker b(Cidade);
    Cidade->clear();
    if (!uf.isEmpty())
        for (const TOpcaoNFSaida& o : CarregarCidadesUF(uf, FDefinicao))
            Cidade->addItem(o.Texto, o.Codigo);
    // Set last, as filling the list changes the text. It also keeps a stored city that is not in
    // the list.
    Cidade->setEditText(atual);
}

void TfrmNFSaidaCadastro::LocalUFAlterada(const QString& Prefixo) {
    if (FCarregando || !FMostrou)
        return;
    const bool entrega = Prefixo == QLatin1String("ENTREGA_");
    const QString uf = TextoCabecalho(Prefixo + QStringLiteral("UF")).toUpper();
    // A reference, so that the assignment below updates the member for the address concerned.
    QString& lembrada = entrega ? FUFEntrega : FUFRetirada;
    if (uf.compare(lembrada, Qt::CaseInsensitive) == 0)
        return;
    lembrada = uf;
    // The old city belongs to the previous state. It must be cleared before CarregarCidades, which
    // would otherwise read it back from the header and show it again.
    DefinirCabecalho(Prefixo + QStringLiteral("CIDADE"), QVariant());
    CarregarCidades(Prefixo, entrega ? cbEntregaCidade : cbRetiradaCidade);
    // The delivery and pickup states take part in the destination, so it is worked out again.
    ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
}

void TfrmNFSaidaCadastro::ExibirCabecalho() {
    // The previous value is restored at the end instead of false, since the constructor calls this
    // while it is still loading.
    const bool carregando = FCarregando;
    FCarregando = true;
    for (const TCampoCabecalho& c : FCampos)
        c.Exibir();
    MarcarOpcao(rgTipo, TextoCabecalho(QStringLiteral("NFS_TIPO")));
    MarcarOpcao(rgFinalidade, TextoCabecalho(QStringLiteral("NFS_FINALIDADE")));
    MarcarOpcao(rgTipoEmissao, TextoCabecalho(QStringLiteral("NFS_NFE_TIPOEMISSAO")));
    MarcarOpcao(rgFrete, TextoCabecalho(QStringLiteral("NFS_TPFRETE")));
    // Setting the boxes from the header must not run their handlers, which would write to the
    // header in turn.
    const QSignalBlocker b1(chkAPrazo), b2(chkInserirCaixa), b3(chkConsumidorFinal);
    chkAPrazo->setChecked(TextoCabecalho(QStringLiteral("NFS_APRAZO")) == QLatin1String("S"));
    chkInserirCaixa->setChecked(TextoCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO")) ==
                                QLatin1String("S"));
    chkConsumidorFinal->setChecked(TextoCabecalho(QStringLiteral("NFS_CONSUMIDORFINAL")) ==
                                   QLatin1String("1"));
    SeletorCliente->AtualizarExibicao();
    SeletorTransportadora->AtualizarExibicao();
    FCarregando = carregando;
}

void TfrmNFSaidaCadastro::ExibirTotais() {
    const MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    // Refreshes the registered fields placed directly in the tax group. edIRRF is left showing
    // what it has until a full ExibirCabecalho.
    for (const TCampoCabecalho& f : FCampos)
        if (f.Editor->parent() == grpImposto && f.Editor != edIRRF)
            f.Exibir();
    const Currency total = ComoDinheiro(c.Value(QStringLiteral("NFS_VLRNOTAFISCAL")));
    const TPagamentoParcelado p = FEdicao->PagamentoParcelado();
    lbTotalNotaCobranca->setText(Formatar(total));
    lbTotalDuplicatas->setText(Formatar(p.Crediario));
    const Currency pagos = FEdicao->SomaPagamentos();
    lbTotalNotaPagamento->setText(Formatar(total));
    // What is still to be paid: a total of 100,00 with 30,00 paid shows 70,00, and paying more
    // than the total gives a negative amount.
    lbDiferenca->setText(Formatar(total - pagos));
}

void TfrmNFSaidaCadastro::ExibirGrades() {
    for (platform::ui::TGradeDados* g :
         {grdItens, grdCupons, grdReferenciadas, grdManuais, grdDuplicatas, grdCartao, grdCheques,
          grdAdicoes, grdAutorizados, grdPagamentos})
        g->Recarregar();
    const MemoryTable& itens = FEdicao->Rascunho().FItens;
    // RecNo counts from zero: row 2 of 5 shows "3 de 5 item(s)". A negative position is treated as
    // the first row.
    lbContadorItens->setText(itens.IsEmpty() ? QStringLiteral("Nenhum item digitado")
                                             : QStringLiteral("%1 de %2 item(s)")
                                                   .arg(qMax(itens.RecNo(), 0) + 1)
                                                   .arg(itens.RecordCount()));
    ExibirTotais();
}

// Gathers the facts the rules need, lets EstadoTelaNFSaida decide, and copies the answer to the
// widgets. It reads the header and not the controls, so a handler must store its value before
// calling this.
void TfrmNFSaidaCadastro::AplicarRegras() {
    TCabecalhoTelaNFSaida h;
    h.Novo = FEdicao->CadNovo();
    h.Situacao = TextoCabecalho(QStringLiteral("NFS_SITUACAO"));
    h.Tipo = TextoCabecalho(QStringLiteral("NFS_TIPO"));
    h.Finalidade = TextoCabecalho(QStringLiteral("NFS_FINALIDADE"));
    h.TipoEmissao = TextoCabecalho(QStringLiteral("NFS_NFE_TIPOEMISSAO"));
    h.APrazo = TextoCabecalho(QStringLiteral("NFS_APRAZO"));
    h.GeraFinanceiro = TextoCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"));
    h.UFCliente = FUFCliente;
    h.Itens = FEdicao->Rascunho().FItens.RecordCount();
    const TEstadoTelaNFSaida e = EstadoTelaNFSaida(h);

    edNumero->setReadOnly(true);
    edSerie->setReadOnly(!e.SerieEditavel);
    // A button group is not a widget, so the freight options are disabled through the parent of
    // their first button. With no buttons the entry is null and is skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{
             grpTipoEmissao, grpNota, grpImposto, cbMensagem, edComplemento,
             rgFrete->buttons().value(0) ? rgFrete->buttons().value(0)->parentWidget() : nullptr,
             SeletorTransportadora, cbParcelamento, grdDuplicatas, tbsPagamento})
        if (w)
            w->setEnabled(e.Editavel);
    for (QAbstractButton* b : rgTipo->buttons())
        b->setEnabled(e.Editavel);
    for (QAbstractButton* b : rgFinalidade->buttons())
        b->setEnabled(e.Editavel);
    for (auto* ed : tbsTransportadora->findChildren<QLineEdit*>())
        ed->setEnabled(e.Editavel);
    chkAPrazo->setEnabled(e.APrazoHabilitado);
    chkInserirCaixa->setEnabled(e.InserirCaixaHabilitado);
    edContingenciaDataHora->setEnabled(e.ContingenciaHabilitada);
    edContingenciaJustificativa->setEnabled(e.ContingenciaHabilitada);
    const TRotulosContingencia rotulos = RotulosContingencia(h.TipoEmissao);
    lbContingenciaDataHora->setText(rotulos.DataHora);
    lbContingenciaJustificativa->setText(rotulos.Justificativa);
    const auto visivel = [this](QWidget* aba, bool v) {
        pgPrincipal->setTabVisible(pgPrincipal->indexOf(aba), v);
    };
    visivel(tbsPagamento, e.PagamentoVisivel);
    visivel(tbsCobranca, e.ParcelasVisiveis);
    visivel(tbsCartao, e.ParcelasVisiveis);
    visivel(tbsCheque, e.ParcelasVisiveis);
    // On a new note without a foreign client the import tab is left as it is; the constructor and
    // ValidarCliente set it there.
    if (!FEdicao->CadNovo() || e.ExteriorVisivel)
        visivel(tbsImportacao, e.ExteriorVisivel);
    visivel(tbsExportacao, e.ExteriorVisivel);
    btNovoItem->setEnabled(e.NovoItemHabilitado);
    {
        TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
        for (TEditorLinhaNFSaida* l : {edlDuplicatas, edlCartao, edlCheques, edlReferenciadas,
                                       edlManuais, edlAdicoes, edlAutorizados})
            l->DefinirHabilitado(e.Editavel);
        // Removing needs both an editable note and at least one row, so these buttons depend on
        // the row count as well.
        btRemoverCheque->setEnabled(e.Editavel &&
                                    !r.ObterDetalhe(TDetalheNFSaida::dnCheques).IsEmpty());
        btRemoverAdicao->setEnabled(e.Editavel &&
                                    !r.ObterDetalhe(TDetalheNFSaida::dnAdicoesDI).IsEmpty());
        btRemoverAutorizado->setEnabled(
            e.Editavel && !r.ObterDetalhe(TDetalheNFSaida::dnDocumentosAutorizados).IsEmpty());
    }
    btRemoverItem->setEnabled(e.RemoverItemHabilitado);
    btEditarItem->setEnabled(e.EditarItemHabilitado);
    // Must come after btNovoItem has been set above, because the receipt buttons take their state
    // from it.
    AtualizarRestricoesReferencia();
    btConfirma->setEnabled(FEdicao->SalvarHabilitado());
}

// Decides which kinds of reference may be added. ValidarTipoReferencia answers with an empty text
// when the kind is allowed and with the reason when it is not, so the same string drives both the
// button and the message.
void TfrmNFSaidaCadastro::AtualizarRestricoesReferencia() {
    TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
    const int nfe = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas).RecordCount();
    const int cupons = r.ObterDetalhe(TDetalheNFSaida::dnCupons).RecordCount();
    const int manuais = r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais).RecordCount();
    const QString tipo = TextoCabecalho(QStringLiteral("NFS_TIPO"));
    const QString finalidade = TextoCabecalho(QStringLiteral("NFS_FINALIDADE"));
    // The count covers all three kinds of reference: 2 notes, 1 receipt and 1 manual entry pass 4.
    const QString m55 = FEdicao->ValidarTipoReferencia(55, nfe + cupons + manuais);
    btAdicionarReferencia->setEnabled(m55.isEmpty());
    btAdicionarReferencia->setToolTip(QStringLiteral("Adicionar referência"));
    btAdicionarReferencia->setStatusTip(
        m55.isEmpty() ? QString::fromUtf8("Seleciona um documento permitido para esta operação.")
                      : m55);
    // A refusal takes precedence over the general hint, which is for type S with a purpose other
    // than C or D. In the remaining cases the label is cleared.
    if (!m55.isEmpty())
        lbRestricaoReferencia->setText(m55);
    else if (tipo == QLatin1String("S") && finalidade != QLatin1String("C") &&
             finalidade != QLatin1String("D"))
        lbRestricaoReferencia->setText(
            QString::fromUtf8("Saída Normal ou Ajuste: NFC-e, CF-e e NF-e com DANFE Simplificado "
                              "Tipo 2 não são permitidas como referência."));
    else
        lbRestricaoReferencia->clear();
    const QString m65 = FEdicao->ValidarTipoReferencia(65, 0);
    // Purpose D blocks new receipts even when the rule itself raises no objection.
    const bool cuponsPermitidos = finalidade != QLatin1String("D") && m65.isEmpty();
    btAdicionarCupom->setEnabled(cuponsPermitidos && btNovoItem->isEnabled());
    btAdicionarCupom->setToolTip(QStringLiteral("Adicionar cupom"));
    btAdicionarCupom->setStatusTip(
        m65.isEmpty() ? QString::fromUtf8("Seleciona cupons compatíveis com a operação.") : m65);
    btRemoverCupom->setEnabled(cupons > 0 && btNovoItem->isEnabled());
    lbOrientacaoCupom->setText(
        m65.isEmpty() ? QString::fromUtf8("Confira os documentos antes de adicionar os cupons.")
                      : m65);
    // With purpose D the tab appears when receipts are already there, so they can be seen and
    // removed although none can be added.
    pgPrincipal->setTabVisible(
        pgPrincipal->indexOf(tbsCupons),
        finalidade == QLatin1String("N") || (finalidade == QLatin1String("D") && cupons > 0));
    // The manual tab is hidden for document type 55 unless it already holds rows, which would
    // otherwise be out of reach.
    pgReferencias->setTabVisible(
        pgReferencias->indexOf(tbsManual),
        !(TextoCabecalho(QStringLiteral("NFS_IDTIPODOCUMENTO")) == QLatin1String("55") &&
          manuais == 0));
}

void TfrmNFSaidaCadastro::TipoAlterado() {
    if (FCarregando)
        return;
    // The type is stored first because both loaders below read it from the header.
    DefinirCabecalho(QStringLiteral("NFS_TIPO"), CodigoOpcao(rgTipo));
    CarregarNaturezas();
    CarregarCFOPs();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::FinalidadeAlterada() {
    if (FCarregando)
        return;
    const QString f = CodigoOpcao(rgFinalidade);
    DefinirCabecalho(QStringLiteral("NFS_FINALIDADE"), f);
    // A purpose other than N switches off both the instalment and the cash flag. Going back to N
    // turns the cash flag on and leaves instalments off, whatever they were before.
    if (f != QLatin1String("N")) {
        DefinirCabecalho(QStringLiteral("NFS_APRAZO"), QStringLiteral("N"));
        DefinirCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"), QStringLiteral("N"));
    } else {
        DefinirCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"), QStringLiteral("S"));
        DefinirCabecalho(QStringLiteral("NFS_APRAZO"), QStringLiteral("N"));
    }
    // The flags were changed in the header alone, so the check boxes are brought up to date from
    // there.
    ExibirCabecalho();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::APrazoAlterado() {
    if (FCarregando)
        return;
    const bool marcado = chkAPrazo->isChecked();
    DefinirCabecalho(QStringLiteral("NFS_APRAZO"),
                     marcado ? QStringLiteral("S") : QStringLiteral("N"));
    // Instalments and the cash entry exclude each other. Ticking this one clears the other, but
    // unticking it does not set the other, so both can be off.
    if (marcado)
        DefinirCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"), QStringLiteral("N"));
    ExibirCabecalho();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::InserirCaixaAlterado() {
    if (FCarregando)
        return;
    const bool marcado = chkInserirCaixa->isChecked();
    DefinirCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"),
                     marcado ? QStringLiteral("S") : QStringLiteral("N"));
    // The mirror of APrazoAlterado: ticking the cash entry clears the instalment flag, and
    // unticking it leaves that flag alone.
    if (marcado)
        DefinirCabecalho(QStringLiteral("NFS_APRAZO"), QStringLiteral("N"));
    ExibirCabecalho();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::TipoEmissaoAlterado() {
    if (FCarregando)
        return;
    const QString t = CodigoOpcao(rgTipoEmissao);
    DefinirCabecalho(QStringLiteral("NFS_NFE_TIPOEMISSAO"), t);
    // Returning to N discards the contingency date and justification. Changing between other types
    // keeps what was typed.
    if (t == QLatin1String("N")) {
        DefinirCabecalho(QStringLiteral("NFS_NFE_SCAN_DTHR"), QVariant());
        DefinirCabecalho(QStringLiteral("NFS_NFE_SCAN_JUSTIF"), QVariant());
        ExibirCabecalho();
    }
    AplicarRegras();
}

void TfrmNFSaidaCadastro::ConsumidorFinalDoCliente() {
    // A new note to a person (a CPF) is a sale to a final consumer, as a user expects; the box
    // can still be cleared by hand, and a client with a CNPJ leaves it as it is.
    const int cliente = SeletorCliente->CodigoAtual();
    // Leaving when the flag is already set also avoids reading the client from the database for
    // nothing.
    if (cliente <= 0 || FEdicao->Rascunho().FCabecalho.IsEmpty() ||
        TextoCabecalho(QStringLiteral("NFS_CONSUMIDORFINAL")) == QLatin1String("1"))
        return;
    if (!LerUFsClienteEmpresa(cliente, FDefinicao).PessoaFisica)
        return;
    DefinirCabecalho(QStringLiteral("NFS_CONSUMIDORFINAL"), QStringLiteral("1"));
    // The header already holds the new value, so the box is ticked without running its own
    // handler.
    const QSignalBlocker bloqueio(chkConsumidorFinal);
    chkConsumidorFinal->setChecked(true);
    AplicarRegras();
}

// Works out the destination from the company, client, delivery and pickup states, then brings the
// CFOPs, the foreign trade tabs and the rules into line. Text that is not a positive number, an
// empty header or a client that is not found changes nothing.
void TfrmNFSaidaCadastro::ValidarCliente(const QString& Codigo) {
    bool ok = false;
    const int cliente = Codigo.trimmed().toInt(&ok);
    MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    if (!ok || cliente <= 0 || c.IsEmpty())
        return;
    const TUFsClienteEmpresa u = LerUFsClienteEmpresa(cliente, FDefinicao);
    if (!u.Encontrado)
        return;
    const int destino = DestinoOperacaoNFSaida(u.UFEmpresa, u.UFCliente,
                                               TextoCabecalho(QStringLiteral("ENTREGA_UF")),
                                               TextoCabecalho(QStringLiteral("RETIRADA_UF")));
    // Compared before the new value is written. A null destination reads as empty text and so
    // counts as changed.
    const bool mudouDestino =
        FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_DESTINO")).toString() !=
        QString::number(destino);
    // Written even when the value is the same, so validating a client puts a header row at rest
    // into edit.
    DefinirCabecalho(QStringLiteral("NFS_DESTINO"), destino);
    if (mudouDestino)
        CarregarCFOPs();
    const bool carregando = FCarregando;
    FCarregando = true;
    Selecionar(cbDestino, destino);
    FCarregando = carregando;
    // Must be set before AplicarRegras, which passes it to the rules as the client's state.
    FUFCliente = u.UFCliente;
    const bool exterior = u.UFCliente == QLatin1String("EX");
    // On a new note this is what hides the import tab again: after changing from a client in "EX"
    // to one in "SP", AplicarRegras alone would leave it visible.
    pgPrincipal->setTabVisible(pgPrincipal->indexOf(tbsImportacao), exterior);
    pgPrincipal->setTabVisible(pgPrincipal->indexOf(tbsExportacao), exterior);
    AplicarRegras();
}

void TfrmNFSaidaCadastro::CalcularNotaFiscal() {
    MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    // Opens the header before the calculation when the row is at rest and the situation is A. For
    // other situations the row is left in the state it has.
    if (!c.IsEmpty() && c.State() == MemoryTable::RowState::Browse &&
        TextoCabecalho(QStringLiteral("NFS_SITUACAO")) == QLatin1String("A"))
        c.Edit();
    FEdicao->CalcularNotaFiscal();
    ExibirTotais();
}

// Takes the user to the tab named by a validation error. Focus moves to a field just for
// NFS_OBSERVACAO; anNenhuma leaves the current tab.
void TfrmNFSaidaCadastro::MostrarAba(TAbaNFSaida Aba, const QString& Campo) {
    switch (Aba) {
        case TAbaNFSaida::anNotasReferenciadas:
            pgPrincipal->setCurrentWidget(tbsReferenciadas);
            break;
        case TAbaNFSaida::anInfComplementares:
            pgPrincipal->setCurrentWidget(tbsInfComplementares);
            if (Campo == QLatin1String("NFS_OBSERVACAO"))
                edObservacao->setFocus();
            break;
        case TAbaNFSaida::anDadosNota:
            pgPrincipal->setCurrentWidget(tbsDadosNota);
            break;
        case TAbaNFSaida::anNenhuma:
            break;
    }
}

// Returns the note number on success and no value when nothing was saved, which includes the case
// of an item editor still open. Exceptions are passed on after the window has been adjusted, so a
// caller has to handle them.
std::optional<int> TfrmNFSaidaCadastro::Gravar() {
    if (FEditorDetalhe)
        return std::nullopt;
    try {
        // Rows typed under the grids and not written yet are written first.
        if (FEdicao->SalvarHabilitado())
            for (TEditorLinhaNFSaida* l : {edlDuplicatas, edlCartao, edlCheques, edlReferenciadas,
                                           edlManuais, edlAdicoes, edlAutorizados})
                l->PostarPendente();
        // Pending rows have been posted by now, so they are part of what is saved.
        const std::optional<int> numero = FEdicao->Gravar();
        if (numero) {
            lbCodigo->setText(QString::number(*numero));
            // Once saved, the confirm button is disabled so that the same click cannot be repeated
            // while the window remains open.
            btConfirma->setEnabled(false);
        } else {
            // Without a number the draft may differ from what is on screen, so header and grids
            // are shown again.
            ExibirCabecalho();
            ExibirGrades();
        }
        return numero;
    } catch (const EGravacaoNFSaidaIndeterminada& e) {
        // The outcome of the save is unknown here, so the window is marked before the caller gets
        // the exception.
        MarcarIndeterminado(e.Mensagem());
        throw;
    } catch (const EValidacaoNFSaida& e) {
        // The grids are refreshed before the tab is chosen, so the user lands on current rows.
        ExibirGrades();
        MostrarAba(e.Aba(), e.Campo());
        throw;
    }
}

// The button's entry point: each failure becomes a message and leaves the window open with the
// draft.
void TfrmNFSaidaCadastro::Salvar() {
    std::optional<int> numero;
    try {
        numero = Gravar();
    } catch (const EGravacaoNFSaidaIndeterminada& e) {
        framework::TMensagemControl::ShowAviso(QString::fromUtf8("Gravação da nota"), e.Mensagem());
        return;
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
        return;
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    if (!numero)
        return;
    // A registered callback takes over what happens after saving, including whether the window
    // closes. Without one the window closes itself.
    if (FAoGravar)
        FAoGravar(*numero);
    else
        close();
}

}  // namespace invoicing
