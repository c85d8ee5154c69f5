/*
 * Runs the entry form of a purchase invoice over an in-memory draft. The constructor loads
 * FOriginal, copies it to FRascunho and builds the saving objects from both; from then on the
 * screen edits only FRascunho. Field handlers store values through DefinirCabecalho,
 * CalcularNotaFiscal derives the totals, and the Exibir methods copy the draft back to the
 * widgets. FCarregando marks the times when widgets are being filled, so that handlers do not take
 * that for typing. Items are edited in a single editor embedded in FDetalhe, which takes the place
 * of the pages while open. Salvar calls Gravar, which validates the draft before writing it.
 */
#include "purchasing/entries/ui/frm_nfentrada_cadastro.h"
#include "purchasing/entries/ui/valores_digitados_nfentrada.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/write_transaction.h"
#include "purchasing/entries/core/calculos_nfentrada.h"
#include "purchasing/entries/core/chave_nfentrada.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"
#include "purchasing/entries/store/consultas_item_nfentrada.h"
#include "purchasing/entries/store/consultas_nfentrada.h"
#include "purchasing/entries/store/gravacao_nfentrada_firedac.h"
#include "purchasing/entries/ui/frm_nfentrada_busca.h"
#include "purchasing/entries/ui/frm_nfentrada_icms.h"
#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace purchasing {

using namespace digitados;

using platform::base::Currency;

namespace {

// Holds the replacement for today's date. Being a local static, it is built on first use, and
// while it is empty the system date is used.
std::function<QDate()>& Hoje() {
    static std::function<QDate()> h;
    return h;
}
// While empty, BuscarConhecimentoClick opens the real search window.
std::function<bool(QWidget*, int&)>& BuscaConhecimento() {
    static std::function<bool(QWidget*, int&)> b;
    return b;
}
// While empty, CalculoICMSClick opens the real ICMS window.
std::function<bool(QWidget*, platform::db::CachedTable&)>& EdicaoICMS() {
    static std::function<bool(QWidget*, platform::db::CachedTable&)> e;
    return e;
}

TfrmNFEntradaCadastro::TCriarRepositorio& CriacaoRepositorio() {
    static TfrmNFEntradaCadastro::TCriarRepositorio c;
    return c;
}

}  // namespace

// Shared by all forms and read once, in the constructor, so it must be set before the form is
// created. An empty function brings back TRepositorioGravacaoNFEntrada.
void TfrmNFEntradaCadastro::DefinirCriacaoRepositorio(TCriarRepositorio Criar) {
    CriacaoRepositorio() = std::move(Criar);
}

// Read at each generation of instalments, so a change also affects forms already open.
void TfrmNFEntradaCadastro::DefinirHoje(std::function<QDate()> h) {
    Hoje() = std::move(h);
}
void TfrmNFEntradaCadastro::DefinirBuscaConhecimento(std::function<bool(QWidget*, int&)> b) {
    BuscaConhecimento() = std::move(b);
}
void TfrmNFEntradaCadastro::DefinirEdicaoICMS(
    std::function<bool(QWidget*, platform::db::CachedTable&)> e) {
    EdicaoICMS() = std::move(e);
}

TfrmNFEntradaCadastro::TfrmNFEntradaCadastro(QWidget* AOwner, int Nota, const QString& Usuario,
                                             const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(AOwner), FUsuario(Usuario), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFEntradaCadastro"));
    setWindowTitle(QString::fromUtf8("Lançamento de Nota Fiscal"));
    SetTudoMaisculo(false);
    // Stays on until the end of the loading, so that filling the widgets is not taken for user
    // input.
    FCarregando = true;
    FOriginal = TRascunhoNFEntradaFireDAC::Criar(Nota, FDefinicao);
    // The copy takes all edits while FOriginal keeps the note as it was loaded; the repository
    // receives the two.
    FRascunho = TRascunhoNFEntradaFireDAC::Copiar(*FOriginal);
    if (CriacaoRepositorio())
        FRepositorio = CriacaoRepositorio()(*FOriginal, *FRascunho, FDefinicao);
    else
        FRepositorio =
            std::make_unique<TRepositorioGravacaoNFEntrada>(*FOriginal, *FRascunho, FDefinicao);
    FGravacao = std::make_unique<TGravacaoNFEntrada>(*FRepositorio);
    // A new note needs its header row before anything is shown: without a row, ValorCabecalho
    // returns null and DefinirCabecalho drops the value silently.
    if (Nota <= 0)
        FRascunho->IncluirCabecalho();
    // The order matters: the widgets must exist before the lists fill them, and the lists must be
    // filled before ExibirCabecalho looks up the current supplier and document type in them.
    MontarTela();
    CarregarListas();
    DefinirTitulo(Nota > 0 ? QStringLiteral("Editar Nota Fiscal de Entrada")
                           : QStringLiteral("Nova Nota Fiscal de Entrada"),
                  Nota > 0);
    if (Nota > 0)
        lbCodigo->setText(QString::number(Nota));
    ExibirCabecalho();
    ExibirItens();
    ExibirDuplicatas();
    ExibirTotais();
    // The rules come after the display because they read the radio button and the check box that
    // ExibirCabecalho has just set from the header.
    AplicarRegrasEmitente();
    AplicarRegrasCancelado();
    AplicarRegrasModelo();
    FCarregando = false;
    ConfigurarAcoes([this] { Salvar(); }, [this] { close(); });
}

TfrmNFEntradaCadastro::~TfrmNFEntradaCadastro() {
    // The editor works on FRascunho, a member that is already gone when the QWidget destructor
    // deletes child widgets. Deleting the editor here makes it go first.
    delete FEditorDetalhe;
    FEditorDetalhe = nullptr;
}

// Creates a money field tied to one header column. Registering it in FCampos is what makes
// ExibirTotais refresh it. When editing ends, the text is parsed into the draft, the totals are
// recalculated if Recalcula asks for it, and the field is rewritten from the stored value, which
// also normalises what was typed.
QLineEdit* TfrmNFEntradaCadastro::Valor(QWidget* Pai, const QString& Coluna, bool Recalcula) {
    auto* ed = new QLineEdit(Pai);
    ed->setObjectName(QStringLiteral("ed") + Coluna);
    ed->setAlignment(Qt::AlignRight);
    FCampos.append({ed, Coluna});
    connect(ed, &QLineEdit::editingFinished, this, [this, ed, Coluna, Recalcula] {
        // Without the read-only test, a field that only displays a value could write its formatted
        // text back over the header.
        if (FCarregando || ed->isReadOnly())
            return;
        DefinirCabecalho(Coluna, QVariant::fromValue(LerValor(ed->text())));
        if (Recalcula)
            CalcularNotaFiscal();
        ExibirTotais();
    });
    return ed;
}

void TfrmNFEntradaCadastro::CarregarListas() {
    CarregarFornecedoresNFEntrada(ListaFornecedor, FDefinicao);
    {
        // Clearing and refilling changes the current index; the blocker keeps those changes from
        // reaching the handlers as a choice by the user.
        const QSignalBlocker b(cbFornecedor);
        cbFornecedor->clear();
        // Index 0 is the blank choice, and ExibirCabecalho falls back to it when the header's
        // supplier is not in the list.
        cbFornecedor->addItem(QString(), QVariant());
        for (int n = 0; n < ListaFornecedor.RecordCount(); ++n)
            cbFornecedor->addItem(QStringLiteral("%1 - %2 %3")
                                      .arg(ListaFornecedor.ValueAt(n, 0).toInt())
                                      .arg(ListaFornecedor.ValueAt(n, 1).toString(),
                                           ListaFornecedor.ValueAt(n, 2).toString())
                                      .trimmed(),
                                  ListaFornecedor.ValueAt(n, 0).toInt());
    }
    CarregarNaturezasOperacao(ListaNatureza, FDefinicao);
    {
        // No blank row is needed here, since ExibirCabecalho puts the header's text in the edit
        // part of the combo instead of looking up an index.
        const QSignalBlocker b(cbNatureza);
        cbNatureza->clear();
        for (int n = 0; n < ListaNatureza.RecordCount(); ++n)
            cbNatureza->addItem(ListaNatureza.ValueAt(n, 0).toString());
    }
    CarregarTiposDocumento();
}

// Rebuilds the document types for the issuer stored in the header, where P selects one list and
// anything else the other. Refilling loses the selection, so it is looked up again from the
// header. If the new list lacks that type the combo goes blank, but the header keeps its value
// because signals are blocked.
void TfrmNFEntradaCadastro::CarregarTiposDocumento() {
    purchasing::CarregarTiposDocumento(
        ListaTipoDocumento, TextoCabecalho(QStringLiteral("NFE_TPEMITENTE")) == QLatin1String("P"));
    const QSignalBlocker b(cbModelo);
    cbModelo->clear();
    cbModelo->addItem(QString(), QVariant());
    for (int n = 0; n < ListaTipoDocumento.RecordCount(); ++n)
        cbModelo->addItem(ListaTipoDocumento.ValueAt(n, 0).toString() + QStringLiteral(" - ") +
                              ListaTipoDocumento.ValueAt(n, 1).toString(),
                          ListaTipoDocumento.ValueAt(n, 0).toString());
    const int i = cbModelo->findData(TextoCabecalho(QStringLiteral("NFE_IDTIPODOCUMENTO")));
    cbModelo->setCurrentIndex(i < 0 ? 0 : i);
}

// A draft without a header row gives a null value, which TextoCabecalho turns into empty text and
// toInt into 0, so callers need no test of their own.
QVariant TfrmNFEntradaCadastro::ValorCabecalho(const QString& Coluna) const {
    return FRascunho->Cabecalho().RowCount() > 0 ? FRascunho->Cabecalho().Value(0, Coluna)
                                                 : QVariant();
}

QString TfrmNFEntradaCadastro::TextoCabecalho(const QString& Coluna) const {
    return ValorCabecalho(Coluna).toString().trimmed();
}

Currency TfrmNFEntradaCadastro::DinheiroCabecalho(const QString& Coluna) const {
    return ComoDinheiro(ValorCabecalho(Coluna));
}

// Does nothing when the header row is missing; callers get no sign that the value was not stored.
void TfrmNFEntradaCadastro::DefinirCabecalho(const QString& Coluna, const QVariant& Valor) {
    if (FRascunho->Cabecalho().RowCount() > 0)
        FRascunho->Cabecalho().SetValue(0, Coluna, Valor);
}

void TfrmNFEntradaCadastro::ExibirCabecalho() {
    // The former flag is saved and put back, not simply cleared, because the constructor and
    // AtualizarAoAtivarAba call this with loading already on and still have work to do under it.
    const bool carregando = FCarregando;
    FCarregando = true;
    edEmissao->setText(FormatarData(ValorCabecalho(QStringLiteral("NFE_DTEMISSAO"))));
    edEntrada->setText(FormatarData(ValorCabecalho(QStringLiteral("NFE_DTENTRADA"))));
    const int f =
        cbFornecedor->findData(ValorCabecalho(QStringLiteral("NFE_IDFORNECEDOR")).toInt());
    cbFornecedor->setCurrentIndex(f < 0 ? 0 : f);
    const int m = cbModelo->findData(TextoCabecalho(QStringLiteral("NFE_IDTIPODOCUMENTO")));
    cbModelo->setCurrentIndex(m < 0 ? 0 : m);
    edSerie->setText(TextoCabecalho(QStringLiteral("NFE_SERIE")));
    edSubserie->setText(TextoCabecalho(QStringLiteral("NFE_SUBSERIE")));
    edNumero->setText(TextoCabecalho(QStringLiteral("NFE_NUMERO")));
    edNumeroFim->setText(TextoCabecalho(QStringLiteral("NFE_NUMEROFIM")));
    edConhecimento->setText(TextoCabecalho(QStringLiteral("NFE_IDCONHECIMENTO")));
    cbNatureza->setEditText(TextoCabecalho(QStringLiteral("NFE_NATUREZAOPERACAO")));
    edChave->setText(TextoCabecalho(QStringLiteral("NFE_CHAVE")));
    edProtocolo->setText(TextoCabecalho(QStringLiteral("NFE_PROTOCOLO")));
    (TextoCabecalho(QStringLiteral("NFE_MODFRETE")) == QLatin1String("F") ? rbFretePagar
                                                                          : rbFretePago)
        ->setChecked(true);
    (TextoCabecalho(QStringLiteral("NFE_TPEMITENTE")) == QLatin1String("P") ? rbProprio
                                                                            : rbTerceiros)
        ->setChecked(true);
    chkCancelado->setChecked(TextoCabecalho(QStringLiteral("NFE_CANCELADO")) == QLatin1String("S"));
    chkAPrazo->setChecked(TextoCabecalho(QStringLiteral("NFE_APRAZO")) == QLatin1String("S"));
    // The instalments page shows only while NFE_APRAZO is S; null or any other value hides it.
    pgPaginas->setTabVisible(pgPaginas->indexOf(tbsDuplicatas), chkAPrazo->isChecked());
    chkBeneficio->setChecked(ValorCabecalho(QStringLiteral("NFE_BENOPINTERESTADUAIS")).toInt() ==
                             1);
    FCarregando = carregando;
}

// Rewrites every field registered by Valor from the draft, so the screen shows what is stored and
// not what was typed. Loading is switched on meanwhile and then restored.
void TfrmNFEntradaCadastro::ExibirTotais() {
    const bool carregando = FCarregando;
    FCarregando = true;
    for (const TCampoCabecalho& c : FCampos)
        c.Editor->setText(Formatar(DinheiroCabecalho(c.Coluna)));
    // The FCP ST total is added up from the items at each display, since CalcularNotaFiscal writes
    // no header column for it. Items with 1.50 and 2.25 give 3.75.
    Currency fcp;
    const auto& itens = FRascunho->Itens();
    for (int n = 0; n < itens.RowCount(); ++n)
        fcp += ComoDinheiro(itens.Value(n, QStringLiteral("NFEI_ICMS_VFCPST")));
    lbFCPST->setText(Formatar(fcp));
    lbTotalNotaDuplicatas->setText(
        Formatar(DinheiroCabecalho(QStringLiteral("NFE_VLRNOTAFISCAL"))));
    FCarregando = carregando;
}

// Rebuilds the grid so that row n shows item n of the draft. The item handlers rely on this match
// when they use the current row as an index into the draft.
void TfrmNFEntradaCadastro::ExibirItens() {
    const auto& itens = FRascunho->Itens();
    grdItens->setRowCount(itens.RowCount());
    for (int n = 0; n < itens.RowCount(); ++n) {
        const auto v = [&](const char* c) { return itens.Value(n, QString::fromLatin1(c)); };
        // The position in this list is the grid column. Quantity and unit price are shown with 4
        // decimals, the other amounts with the default of Formatar.
        const QStringList textos{v("NFEI_IDPRODUTO").toString(),
                                 v("LOOK_PRODDESCRICAO").toString(),
                                 v("NFEI_IDCFOP").toString(),
                                 Formatar(ComoDinheiro(v("NFEI_QUANTIDADE")), 4),
                                 Formatar(ComoDinheiro(v("NFEI_VLRUNITARIO")), 4),
                                 Formatar(ComoDinheiro(v("NFEI_VLRTOTAL"))),
                                 Formatar(ComoDinheiro(v("NFEI_VLRALIQUOTA")))};
        for (int c = 0; c < textos.size(); ++c)
            grdItens->setItem(n, c, new QTableWidgetItem(textos[c]));
    }
    if (itens.RowCount() > 0 && grdItens->currentRow() < 0)
        grdItens->setCurrentCell(0, 0);
    // currentRow counts from 0 and is -1 with no selection, so the second of three rows reads "2
    // de 3" and an empty grid reads "0 de 0".
    lbContadorItens->setText(QStringLiteral("%1 de %2 item(s)")
                                 .arg(grdItens->currentRow() + 1)
                                 .arg(grdItens->rowCount()));
    // A disabled grid, as in a cancelled note, also disables editing and deleting. The grid's
    // state must therefore be set before this method is called.
    const bool temItens = itens.RowCount() > 0 && grdItens->isEnabled();
    btEditarItem->setEnabled(temItens);
    btExcluirItem->setEnabled(temItens);
}

// Rebuilds the instalment grid with row n matching row n of the draft, as RemoverDuplicataClick
// expects. The sum uses the stored amounts, not the formatted texts.
void TfrmNFEntradaCadastro::ExibirDuplicatas() {
    const bool carregando = FCarregando;
    FCarregando = true;
    const auto& d = FRascunho->Duplicatas();
    grdDuplicatas->setRowCount(d.RowCount());
    Currency soma;
    for (int n = 0; n < d.RowCount(); ++n) {
        const Currency valor = ComoDinheiro(d.Value(n, QStringLiteral("VALOR")));
        soma += valor;
        grdDuplicatas->setItem(
            n, 0, new QTableWidgetItem(d.Value(n, QStringLiteral("NUMERO_DOCUMENTO")).toString()));
        grdDuplicatas->setItem(
            n, 1, new QTableWidgetItem(FormatarData(d.Value(n, QStringLiteral("DT_VENCIMENTO")))));
        grdDuplicatas->setItem(n, 2, new QTableWidgetItem(Formatar(valor)));
    }
    lbTotalDuplicatas->setText(Formatar(soma));
    FCarregando = carregando;
}

// Which fields are open depends on the document type, on the cancelled mark and on whether there
// are items. It reads all three from the draft, so it has to run again after any of them changes
// there, including after an item is added or deleted.
void TfrmNFEntradaCadastro::AplicarRegrasModelo() {
    const int modelo = ModeloNumerico(TextoCabecalho(QStringLiteral("NFE_IDTIPODOCUMENTO")));
    const TCamposModeloNFEntrada c = CamposHabilitadosModelo(
        modelo, TextoCabecalho(QStringLiteral("NFE_CANCELADO")) == QLatin1String("S"),
        FRascunho->Itens().RowCount() > 0);
    cbFornecedor->setEnabled(c.Fornecedor);
    edEntrada->setEnabled(c.Entrada);
    edNumeroFim->setEnabled(c.NumeroFinal);
    rgFrete->setEnabled(c.ModalidadeFrete);
    edConhecimento->setEnabled(c.Conhecimento);
    btBuscarConhecimento->setEnabled(c.Conhecimento);
    edSubserie->setEnabled(c.Subserie);
    edDesconto->setEnabled(c.Desconto);
    edFrete->setEnabled(c.Frete);
    edSeguro->setEnabled(c.SeguroDespesas);
    edDespesas->setEnabled(c.SeguroDespesas);
}

void TfrmNFEntradaCadastro::ModeloAlterado() {
    const QString modelo = cbModelo->currentData().toString();
    // The blank choice is stored as null, not as empty text.
    DefinirCabecalho(QStringLiteral("NFE_IDTIPODOCUMENTO"),
                     modelo.isEmpty() ? QVariant() : QVariant(modelo));
    // Only type 55 keeps an access key and a protocol here. Changing to another type erases both
    // from the draft and from the screen, so no hidden value is saved; going back to 55 does not
    // bring them back.
    if (modelo != QLatin1String("55")) {
        DefinirCabecalho(QStringLiteral("NFE_CHAVE"), QVariant());
        DefinirCabecalho(QStringLiteral("NFE_PROTOCOLO"), QVariant());
        edChave->clear();
        edProtocolo->clear();
    }
    AplicarRegrasModelo();
}

// Allows the cancelled mark only for notes issued by the company itself. The list of types is
// chosen from NFE_TPEMITENTE in the header, not from the radio button, so the header must be up to
// date before this call.
void TfrmNFEntradaCadastro::AplicarRegrasEmitente() {
    chkCancelado->setEnabled(rbProprio->isChecked());
    const bool carregando = FCarregando;
    FCarregando = true;
    CarregarTiposDocumento();
    FCarregando = carregando;
}

// The grid is enabled or disabled first because ExibirItens derives the state of the edit and
// delete buttons from it.
void TfrmNFEntradaCadastro::AplicarRegrasCancelado() {
    const bool cancelado = chkCancelado->isChecked();
    grdItens->setEnabled(!cancelado);
    btAdicionarItem->setEnabled(!cancelado);
    ExibirItens();
}

// Takes the supplier, type, number and series from a typed access key. An empty field clears the
// stored key and leaves those four as they are. A refused key changes nothing in the draft, which
// keeps the previous one.
void TfrmNFEntradaCadastro::ChaveEditada() {
    if (FCarregando)
        return;
    const QString chave = edChave->text().trimmed();
    if (chave.isEmpty()) {
        DefinirCabecalho(QStringLiteral("NFE_CHAVE"), QVariant());
        return;
    }
    const QString erro = ValidarChaveAcessoDigitada(chave);
    if (!erro.isEmpty()) {
        AvisarValidacao(erro);
        return;
    }
    DefinirCabecalho(QStringLiteral("NFE_CHAVE"), chave);
    const TChaveNFe partes = DecomporChaveNFe(chave);
    // When no supplier has the CNPJ found in the key, the one already chosen stays.
    const int fornecedor = FornecedorPorDocumento(partes.Chave_CNPJ, FDefinicao);
    if (fornecedor > 0)
        DefinirCabecalho(QStringLiteral("NFE_IDFORNECEDOR"), fornecedor);
    DefinirCabecalho(QStringLiteral("NFE_IDTIPODOCUMENTO"), partes.Chave_Modelo);
    DefinirCabecalho(QStringLiteral("NFE_NUMERO"), partes.Chave_Numero.toInt());
    // Going through a number drops the zeros that pad the series in the key: "001" is stored as
    // "1". The note number above loses its padding in the same way.
    DefinirCabecalho(QStringLiteral("NFE_SERIE"), QString::number(partes.Chave_Serie.toInt()));
    // The values went to the draft only, so the widgets are refreshed from it; the rules follow
    // because the document type may have changed.
    ExibirCabecalho();
    AplicarRegrasModelo();
}

// An empty field stores null. A refused protocol is reported and the draft keeps the one it had.
void TfrmNFEntradaCadastro::ProtocoloEditado() {
    if (FCarregando)
        return;
    const QString protocolo = edProtocolo->text().trimmed();
    if (protocolo.isEmpty()) {
        DefinirCabecalho(QStringLiteral("NFE_PROTOCOLO"), QVariant());
        return;
    }
    const QString erro = ValidarProtocoloDigitado(protocolo);
    if (!erro.isEmpty()) {
        AvisarValidacao(erro);
        return;
    }
    DefinirCabecalho(QStringLiteral("NFE_PROTOCOLO"), protocolo);
}

void TfrmNFEntradaCadastro::BuscarConhecimentoClick() {
    int nota = 0;
    const bool ok = BuscaConhecimento() ? BuscaConhecimento()(this, nota)
                                        : TfrmNFEntradaBusca::Selecionar(this, nota);
    // A confirmation without a positive code counts as no choice, and the current link stays.
    if (!ok || nota <= 0)
        return;
    DefinirCabecalho(QStringLiteral("NFE_IDCONHECIMENTO"), nota);
    edConhecimento->setText(QString::number(nota));
}

void TfrmNFEntradaCadastro::CalculoICMSClick() {
    if (FRascunho->Cabecalho().RowCount() == 0)
        return;
    // The window receives the draft's own header table, so what it changes there needs no copying
    // back. The totals are redone only when it reports confirmation.
    const bool ok = EdicaoICMS() ? EdicaoICMS()(this, FRascunho->Cabecalho())
                                 : TfrmNFEntradaICMS::Editar(this, FRascunho->Cabecalho());
    if (ok) {
        CalcularNotaFiscal();
        ExibirTotais();
    }
}

// Gathers the header's charges and flags, the items and the services, has CalcularTotaisNFEntrada
// work out the totals and writes eight of them back to the header. The discount is a result here:
// the header's NFE_VLRDESCONTO is not passed in, so it is replaced by the calculated one.
// FCalculando stops a second calculation from starting inside the first.
void TfrmNFEntradaCadastro::CalcularNotaFiscal() {
    if (FCalculando || FRascunho->Cabecalho().RowCount() == 0)
        return;
    FCalculando = true;
    TCabecalhoTotaisNFEntrada c;
    c.Frete = DinheiroCabecalho(QStringLiteral("NFE_VLRFRETE"));
    c.Seguro = DinheiroCabecalho(QStringLiteral("NFE_VLRSEGURO"));
    c.Despesas = DinheiroCabecalho(QStringLiteral("NFE_VLRDESPESA"));
    // These flags say which charges enter the ICMS base. Only S counts as yes, so null means no.
    c.FreteNaBase = TextoCabecalho(QStringLiteral("NFE_BSICMSFRETE")) == QLatin1String("S");
    c.SeguroNaBase = TextoCabecalho(QStringLiteral("NFE_BSICMSSEGURO")) == QLatin1String("S");
    c.DespesasNaBase = TextoCabecalho(QStringLiteral("NFE_BSICMSDESPESAS")) == QLatin1String("S");
    c.IPINaBase = TextoCabecalho(QStringLiteral("NFE_BSICMSIPI")) == QLatin1String("S");
    QVector<TItemTotaisNFEntrada> itens;
    const auto& t = FRascunho->Itens();
    for (int n = 0; n < t.RowCount(); ++n) {
        const auto v = [&](const char* col) {
            return ComoDinheiro(t.Value(n, QString::fromLatin1(col)));
        };
        TItemTotaisNFEntrada i;
        i.ValorTotal = v("NFEI_VLRTOTAL");
        i.Desconto = v("NFEI_VLRDESCONTO");
        i.AliquotaICMS = v("NFEI_VLRALIQUOTA");
        i.PercentualBase = v("NFEI_BASEICMS");
        i.ValorIPI = v("NFEI_VLRIPI");
        i.ValorFCPST = v("NFEI_ICMS_VFCPST");
        i.BaseICMSST = v("NFEI_VLRBASEICMSST");
        i.ValorICMSST = v("NFEI_VLRICMSST");
        itens.append(i);
    }
    // Services take part as a single sum, without the tax details that the items carry.
    Currency servicos;
    const auto& s = FRascunho->Servicos();
    for (int n = 0; n < s.RowCount(); ++n)
        servicos += ComoDinheiro(s.Value(n, QStringLiteral("NFES_VLTOTAL")));
    const TTotaisNFEntrada r = CalcularTotaisNFEntrada(c, itens, servicos);
    const auto set = [&](const char* col, Currency v) {
        DefinirCabecalho(QString::fromLatin1(col), QVariant::fromValue(v));
    };
    set("NFE_VLRPRODUTO", r.Produtos);
    set("NFE_VLRDESCONTO", r.Desconto);
    set("NFE_VLRNOTAFISCAL", r.NotaFiscal);
    set("NFE_VLRBASEICMS", r.BaseICMS);
    set("NFE_VLRICMS", r.ICMS);
    set("NFE_VLRIPI", r.IPI);
    set("NFE_VLRBASEICMSST", r.BaseICMSST);
    set("NFE_VLRICMSST", r.ICMSST);
    FCalculando = false;
    ExibirTotais();
}

void TfrmNFEntradaCadastro::AdicionarItemClick() {
    AbrirEditorItem(true);
}

// The grid test also covers a cancelled note, whose items stay visible but must not be edited.
void TfrmNFEntradaCadastro::EditarItemClick() {
    if (FRascunho->Itens().RowCount() == 0 || grdItens->currentRow() < 0 || !grdItens->isEnabled())
        return;
    AbrirEditorItem(false);
}

// Opens the item editor in place of the pages. Only one can be open, so a second request is
// ignored. The work goes on in FecharEditorItem, which runs when the editor closes.
void TfrmNFEntradaCadastro::AbrirEditorItem(bool Novo) {
    if (FEditorDetalhe)
        return;
    const int modelo = ModeloNumerico(TextoCabecalho(QStringLiteral("NFE_IDTIPODOCUMENTO")));
    const int fornecedor = ValorCabecalho(QStringLiteral("NFE_IDFORNECEDOR")).toInt();
    // Without a supplier, items are accepted only for types that do not require one. Otherwise the
    // user is taken to the supplier field before the message appears.
    if (fornecedor <= 0 && !ModeloDispensaFornecedorNosItens(modelo)) {
        pgPaginas->setCurrentWidget(tbsNota);
        cbFornecedor->setFocus();
        framework::TMensagemControl::ShowInformacao(
            kTituloNotaFiscalEntrada, QStringLiteral("Informe primeiro o fornecedor."));
        return;
    }
    TPreferenciasFornecedorNFEntrada p;
    if (fornecedor > 0 && LerPreferenciasFornecedor(fornecedor, p, FDefinicao)) {
        // Anything but S becomes N, so the header receives one of the two values that
        // CalcularNotaFiscal tells apart. When the supplier's preferences cannot be read, the
        // header's flags stay untouched.
        const auto marca = [](const QString& v) {
            return v == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        };
        DefinirCabecalho(QStringLiteral("NFE_BSICMSIPI"), marca(p.BaseIPI));
        DefinirCabecalho(QStringLiteral("NFE_BSICMSFRETE"), marca(p.BaseFrete));
        DefinirCabecalho(QStringLiteral("NFE_BSICMSSEGURO"), marca(p.BaseSeguro));
        DefinirCabecalho(QStringLiteral("NFE_BSICMSDESPESAS"), marca(p.BaseDespesas));
    }
    // Must be taken before the pages are hidden, since hiding them moves the focus.
    FFocoAntesDoDetalhe = focusWidget();
    FEditorDetalhe = new TfrmNFEntradaItemCadastro(FDetalhe, *FRascunho, Novo,
                                                   grdItens->currentRow(), FUsuario, FDefinicao);
    // The object has to survive its own closing, because FecharEditorItem still asks it whether
    // the item was confirmed and then deletes it.
    FEditorDetalhe->setAttribute(Qt::WA_DeleteOnClose, false);
    // Makes it a plain child widget that fits in the layout and not a window of its own. Changing
    // the flags hides a widget, so it is shown explicitly further down.
    FEditorDetalhe->setWindowFlags(Qt::Widget);
    FEditorDetalhe->DefinirAoFechar([this] {
        // The call is queued because FecharEditorItem deletes the editor, which must not happen
        // while the editor's own closing code is still running. With this form as context, the
        // call is dropped if the form is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { FecharEditorItem(); }, Qt::QueuedConnection);
    });
    pgPaginas->hide();
    pnTop->hide();
    pnBotton->hide();
    FDetalhe->layout()->addWidget(FEditorDetalhe);
    FDetalhe->show();
    FEditorDetalhe->IniciarEdicao();
    FEditorDetalhe->show();
    FEditorDetalhe->FocarCampos();
}

// Undoes AbrirEditorItem and brings the draft's changes to the screen. A repeated closing notice
// finds the pointer null and does nothing.
void TfrmNFEntradaCadastro::FecharEditorItem() {
    if (!FEditorDetalhe)
        return;
    // Has to be read before the editor is deleted.
    const bool confirmou = FEditorDetalhe->ConfirmouRascunho();
    TfrmNFEntradaItemCadastro* editor = FEditorDetalhe;
    // Cleared before the deletion so that code reached from the next steps, such as EditorAtivo,
    // no longer sees an editor on its way out.
    FEditorDetalhe = nullptr;
    editor->hide();
    delete editor;
    FDetalhe->hide();
    pnTop->show();
    pgPaginas->show();
    pnBotton->show();
    ExibirItens();
    AplicarRegrasModelo();
    // A cancelled edit leaves the totals as they were.
    if (confirmou)
        CalcularNotaFiscal();
    if (FFocoAntesDoDetalhe)
        FFocoAntesDoDetalhe->setFocus();
}

void TfrmNFEntradaCadastro::ExcluirItemClick() {
    const int linha = grdItens->currentRow();
    // Checked before asking, so the user is never asked to confirm the deletion of a row that does
    // not exist.
    if (linha < 0 || linha >= FRascunho->Itens().RowCount())
        return;
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QString::fromUtf8("%1, deseja realmente excluir o registro selecionado?").arg(FUsuario),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FRascunho->ExcluirItem(linha);
    ExibirItens();
    // Deleting the last item can open fields that depend on having no items, hence the rules and
    // then the totals.
    AplicarRegrasModelo();
    CalcularNotaFiscal();
}

// Builds the new instalments first and asks afterwards, so invalid input is refused while the
// existing ones are still intact. Empty or non-numeric text in the two fields arrives as 0, and it
// is up to GerarDuplicatasNFEntrada to accept or refuse it.
void TfrmNFEntradaCadastro::GerarDuplicatasClick() {
    const QDate hoje = Hoje() ? Hoje()() : QDate::currentDate();
    QVector<TDuplicataNFEntrada> geradas;
    try {
        geradas = GerarDuplicatasNFEntrada(
            FUsuario, DinheiroCabecalho(QStringLiteral("NFE_VLRNOTAFISCAL")),
            edParcelas->text().trimmed().toInt(), edIntervalo->text().trimmed().toInt(),
            chkPrimeiraAVista->isChecked(), hoje, FRascunho->Nota());
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Gerar duplicatas"), e.Mensagem());
        return;
    }
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Gerar duplicatas"),
            QString::fromUtf8(
                "Atencão este processo remove todas as duplicatas já lançadas. Confirma ?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    auto& d = FRascunho->Duplicatas();
    // Deleting from the end keeps the remaining indexes valid. The old rows go only after the
    // confirmation, and the generated ones replace them all.
    while (d.RowCount() > 0)
        d.DeleteRow(d.RowCount() - 1);
    for (const TDuplicataNFEntrada& x : geradas) {
        const int r = d.AppendRow();
        d.SetValue(r, QStringLiteral("ID_NFENTRADA"), FRascunho->Nota());
        d.SetValue(r, QStringLiteral("NUMERO_DOCUMENTO"), x.Numero);
        d.SetValue(r, QStringLiteral("DT_VENCIMENTO"), x.Vencimento);
        d.SetValue(r, QStringLiteral("VALOR"), QVariant::fromValue(x.Valor));
    }
    ExibirDuplicatas();
}

void TfrmNFEntradaCadastro::RemoverDuplicataClick() {
    const int linha = grdDuplicatas->currentRow();
    // With no row selected the index is -1, and the method leaves without asking.
    if (linha < 0 || linha >= FRascunho->Duplicatas().RowCount())
        return;
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Limpar"),
            QString::fromUtf8("Deseja realmente excluir a duplicata selecionada?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FRascunho->Duplicatas().DeleteRow(linha);
    ExibirDuplicatas();
}

void TfrmNFEntradaCadastro::LimparDuplicatasClick() {
    // Any answer but yes keeps the instalments, and the second button is the default.
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Limpar"),
            QStringLiteral("Deseja realmente limpar as duplicatas cadastradas"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    auto& d = FRascunho->Duplicatas();
    while (d.RowCount() > 0)
        d.DeleteRow(d.RowCount() - 1);
    ExibirDuplicatas();
}

// Returns true when the draft may be written and false only when the user declines to go on with a
// difference in the instalments; other refusals are thrown as exceptions. It can also change the
// draft, as it removes the instalments of a note that is not on credit.
bool TfrmNFEntradaCadastro::ValidarAntesDeGravar() {
    FRascunho->ValidarParaGravar();
    const QString chave = TextoCabecalho(QStringLiteral("NFE_CHAVE"));
    // The key is compared again at this point because the supplier, number, series or emission
    // date may have been edited after ChaveEditada filled them in. A type 55 note without a key
    // skips the comparison.
    if (TextoCabecalho(QStringLiteral("NFE_IDTIPODOCUMENTO")) == QLatin1String("55") &&
        !chave.isEmpty()) {
        const QStringList divergencias = DivergenciasChaveNFe(
            DecomporChaveNFe(chave),
            DocumentoFornecedor(ValorCabecalho(QStringLiteral("NFE_IDFORNECEDOR")).toInt(),
                                FDefinicao),
            ValorCabecalho(QStringLiteral("NFE_NUMERO")).toInt(),
            TextoCabecalho(QStringLiteral("NFE_SERIE")),
            ValorCabecalho(QStringLiteral("NFE_DTEMISSAO")).toDate());
        if (!divergencias.isEmpty())
            throw EOperacaoNFEntrada(QString::fromUtf8("Chave NFe digitada inválida!") +
                                     QStringLiteral("\n") + divergencias.join(QLatin1Char('\n')));
    }
    auto& d = FRascunho->Duplicatas();
    const bool aPrazo = TextoCabecalho(QStringLiteral("NFE_APRAZO")) == QLatin1String("S");
    // Instalments left from a time when the note was marked as on credit must not be saved with
    // it.
    if (!aPrazo) {
        while (d.RowCount() > 0)
            d.DeleteRow(d.RowCount() - 1);
        ExibirDuplicatas();
        return true;
    }
    const QString semDuplicatas = ValidarDuplicatasAPrazo(FUsuario, d.RowCount());
    if (!semDuplicatas.isEmpty())
        throw EOperacaoNFEntrada(semDuplicatas);
    Currency soma;
    for (int n = 0; n < d.RowCount(); ++n)
        soma += ComoDinheiro(d.Value(n, QStringLiteral("VALOR")));
    // Empty text means there is nothing to ask. Otherwise the difference between the note's total
    // and the sum is only a question, and a yes lets the note be saved.
    const QString pergunta = PerguntaDivergenciaDuplicatas(
        FUsuario, DinheiroCabecalho(QStringLiteral("NFE_VLRNOTAFISCAL")), soma);
    if (!pergunta.isEmpty() && framework::TMensagemControl::ShowConfirmacaoComTitulo(
                                   QStringLiteral("Financeiro"), pergunta, 0) != framework::mrYes)
        return false;
    return true;
}

// Returns the number of the saved note, or 0 when nothing was written because an item is still
// being edited or the user declined in validation.
int TfrmNFEntradaCadastro::Gravar() {
    if (FEditorDetalhe)
        return 0;
    pgPaginas->setCurrentIndex(0);
    // Moving the focus makes the field being typed finish its editing, so its value reaches the
    // draft before validation. The page is changed first because a widget on a hidden page cannot
    // take the focus.
    cbModelo->setFocus();
    if (!ValidarAntesDeGravar())
        return 0;
    try {
        return FGravacao->Gravar();
    } catch (const EGravacaoNFEntradaIndeterminada& e) {
        // The outcome of the write is unknown, so the form is marked as such before the exception
        // goes on to Salvar.
        MarcarIndeterminado(e.Mensagem());
        ExibirMensagem(e.Mensagem());
        throw;
    }
}

// Turns every failure of Gravar into a message and leaves the form open with the draft in place.
// The undetermined outcome has its own handler, ahead of the general ones, so that it appears as
// an error and not as a validation notice.
void TfrmNFEntradaCadastro::Salvar() {
    int nota = 0;
    try {
        nota = Gravar();
    } catch (const EGravacaoNFEntradaIndeterminada& e) {
        framework::TMensagemControl::ShowErro(e.Mensagem());
        return;
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
        return;
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    // Nothing was saved and the user already knows why, so the form just stays open.
    if (nota <= 0)
        return;
    // When a callback is set, it decides what happens to the form; closing is only the default.
    if (FAoGravar)
        FAoGravar(nota);
    else
        close();
}

// Reloads the lists, which may have changed while another tab was active. The draft is not read
// again, so edits survive. ExibirCabecalho must follow the reload because refilling the combos
// loses their selection.
void TfrmNFEntradaCadastro::AtualizarAoAtivarAba() {
    try {
        const bool carregando = FCarregando;
        FCarregando = true;
        CarregarListas();
        ExibirCabecalho();
        FCarregando = carregando;
    } catch (const std::exception& e) {
        // An exception skips the restoring line above, and with loading left on the handlers would
        // go on ignoring what the user types.
        FCarregando = false;
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de fornecedores. ") +
                       platform::db::ErrorText(e));
    }
    // Runs even after a failed reload, so an open item editor still gets its own update.
    if (FEditorDetalhe)
        FEditorDetalhe->AtualizarAoAtivarAba();
}

framework::TfrmBasicaCadastroAba* TfrmNFEntradaCadastro::EditorAtivo() {
    if (FEditorDetalhe)
        return FEditorDetalhe;
    return this;
}

// While the item editor is open, F12 and Escape without modifiers act on the item and not on the
// whole note. Returning true marks the key as handled; other keys follow the base form.
bool TfrmNFEntradaCadastro::FormKeyDown(QKeyEvent& tecla) {
    if (FEditorDetalhe && tecla.modifiers() == Qt::NoModifier) {
        if (tecla.key() == Qt::Key_F12) {
            // A key press does not move the focus, so the field being typed must be completed
            // explicitly or confirming would miss its latest value.
            FEditorDetalhe->ConcluirCampoEmDigitacao();
            FEditorDetalhe->btConfirma->click();
            return true;
        }
        if (tecla.key() == Qt::Key_Escape) {
            FEditorDetalhe->btCancela->click();
            return true;
        }
    }
    return framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

}  // namespace purchasing
