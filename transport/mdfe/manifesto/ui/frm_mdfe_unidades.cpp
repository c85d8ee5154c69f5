/*
 * Maintains the transport and cargo units of a manifest's documents, with their seals. The two
 * lists share a base that sets the manifest, completes the title and has the derived list fill its
 * selector, which ends by loading the rows. The selector holds document keys for transport units
 * and transport units for cargo units. The two editors share a base with type, identification,
 * quantity and seals: opening loads the unit, and saving checks the fields, gathers them and
 * writes them with the previous identification. The list then reloads.
 */
#include "transport/mdfe/manifesto/ui/frm_mdfe_unidades.h"

#include "platform/base/recusa.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace transport {

using platform::base::Currency;
using platform::base::ERecusa;
namespace msg = mensagens_telas_mdfe;

namespace {

// The title and the comparison of cargo identifiers depend on this; a kind other than mdNFe takes
// the CT-e path.
bool EhNFe(TTipoDocumentoMDFe Tipo) {
    return Tipo == TTipoDocumentoMDFe::mdNFe;
}

// A null quantity gives an empty field instead of a zero, so a value never entered stays
// distinguishable. Other values are shown with two decimals.
QString TextoQuantidade(const QVariant& Valor) {
    if (Valor.isNull())
        return {};
    return Valor.value<Currency>().ToString(2);
}

}  // namespace

// ---- the editors' common part ----

TfrmMDFeUnidadeCadastroBase::TfrmMDFeUnidadeCadastroBase(QWidget* parent, const QString& Nome,
                                                         const QString& Titulo,
                                                         const QList<QPair<int, QString>>& Tipos,
                                                         const QString& RotuloIdentificacao)
    : framework::TfrmBasicaCadastroAba(parent) {
    auto* raiz = ColunaDaAba(*this, Nome, Titulo);
    auto* dados = new QHBoxLayout;
    cbTipo = new QComboBox(tbsDados);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    // The code is stored as item data; loading finds the item by it and saving reads it back, so
    // the order of the texts does not matter.
    for (const auto& [codigo, texto] : Tipos)
        cbTipo->addItem(texto, codigo);
    // Starts without a choice, so a type has to be picked; ConferirCampos passes this state on as
    // -1.
    cbTipo->setCurrentIndex(-1);
    CampoRotulado(dados, QStringLiteral("Tipo *"), cbTipo, 2);
    edIdentificacao = new QLineEdit(tbsDados);
    edIdentificacao->setObjectName(QStringLiteral("edIdentificacao"));
    edIdentificacao->setMaxLength(20);
    CampoRotulado(dados, RotuloIdentificacao, edIdentificacao, 2);
    edQuantidade = new QLineEdit(tbsDados);
    edQuantidade->setObjectName(QStringLiteral("edQuantidade"));
    // Up to 13 digits, then optionally a comma or point with at most two decimals: 1500,25 can be
    // typed, the last digit of 1,234 cannot. Empty text also matches, so ConferirCampos still has
    // to judge the quantity.
    edQuantidade->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^\\d{0,13}([,.]\\d{0,2})?$")), edQuantidade));
    edQuantidade->setAlignment(Qt::AlignRight);
    CampoRotulado(dados, QStringLiteral("Quantidade *"), edQuantidade, 1);
    raiz->addLayout(dados);

    // The definition is filled by position: 20 is the length allowed for a seal and 250 the
    // column's width. The seals stay in FLacres until the unit is saved.
    FListaLacres = CriarListaNumerosMDFe(
        tbsDados, FLacres,
        {QStringLiteral("Lacres"), QStringLiteral("gbLacres"), QStringLiteral("Lacre"),
         QString::fromUtf8("Número do lacre"), QStringLiteral("ID_LACRE"), 20,
         QStringLiteral("grdLacres"), QString::fromUtf8("Número do lacre"), 250},
        [this](const QString& Lacre) {
            // The number arrives already trimmed, so one made of spaces counts as empty here.
            if (!Lacre.isEmpty())
                return true;
            // edLacre is not yet assigned when this lambda is created. It is read through this at
            // the click, after the assignment below.
            edLacre->setFocus();
            return false;
        },
        [this] { AtualizarEstado(); });
    edLacre = FListaLacres.Numero;
    btIncluirLacre = FListaLacres.Incluir;
    btExcluirLacre = FListaLacres.Excluir;
    grdLacres = FListaLacres.Grade;
    raiz->addWidget(FListaLacres.Grupo, 1);
    AtualizarEstado();
}

// Runs from the constructor, after loading and whenever the seal list changes, so removing the
// last seal frees the identification again.
void TfrmMDFeUnidadeCadastroBase::AtualizarEstado() {
    const bool temLacres = FLacres.Active() && !FLacres.IsEmpty();
    // The seals are keyed by the unit's identification.
    edIdentificacao->setEnabled(!temLacres);
    btExcluirLacre->setEnabled(temLacres && FLacres.RecNo() >= 0);
}

// Called by both editors once their seals are loaded. The first seal becomes current before the
// state is updated, because "Excluir" is enabled just when there is a current row.
void TfrmMDFeUnidadeCadastroBase::AposCarregarLacres() {
    FLacres.First();
    grdLacres->Recarregar();
    AtualizarEstado();
}

void TfrmMDFeUnidadeCadastroBase::MostrarUnidade(int Tipo, const QString& Identificacao,
                                                 const QVariant& Quantidade) {
    // A type code absent from the list gives -1 and leaves the box without a choice.
    cbTipo->setCurrentIndex(cbTipo->findData(Tipo));
    edIdentificacao->setText(Identificacao);
    edQuantidade->setText(TextoQuantidade(Quantidade));
}

// Takes the texts as typed and throws on an incomplete unit, which keeps the editor open for
// correction.
void TfrmMDFeUnidadeCadastroBase::ConferirCampos() const {
    if (!UnidadeCompleta(cbTipo->currentIndex() < 0 ? -1 : cbTipo->currentData().toInt(),
                         edIdentificacao->text(), edQuantidade->text()))
        throw ERecusa(msg::kInformeUnidade);
}

// The column is looked up by name, so this does not depend on the order in which the loaders
// deliver the fields. Without seals the result is an empty list.
QStringList TfrmMDFeUnidadeCadastroBase::LacresDigitados() const {
    QStringList lacres;
    for (int i = 0; i < FLacres.RecordCount(); ++i)
        lacres << FLacres.ValueAt(i, FLacres.FieldIndex(QStringLiteral("ID_LACRE")))
                      .toString()
                      .trimmed();
    return lacres;
}

// Must come before MostrarUnidade, or it would wipe the quantity just loaded. The document's key
// has no field in the editor and is kept here for the save.
void TfrmMDFeUnidadeCadastroBase::DefinirUnidade(const QString& Chave) {
    FChave = Chave;
    edQuantidade->clear();
}

// The two unit types name their identification differently, so the caller passes a pointer to the
// member to fill: Identificacao for transport, Identificador for cargo. The unit type is deduced
// from that pointer.
template <class TUnidade>
TUnidade TfrmMDFeUnidadeCadastroBase::UnidadeDigitada(QString TUnidade::*Identificacao) const {
    // Has to be first: the quantity is dereferenced below without a test of its own, relying on
    // the same text having been accepted here.
    ConferirCampos();
    TUnidade unidade;
    unidade.Chave = FChave;
    unidade.Tipo = cbTipo->currentData().toInt();
    unidade.*Identificacao = edIdentificacao->text().trimmed();
    unidade.Quantidade = *QuantidadeUnidade(edQuantidade->text());
    unidade.Lacres = LacresDigitados();
    return unidade;
}

// After an unknown outcome the unit may already be stored, so the button and the body are locked
// against a second save. Other exceptions pass through untouched and leave the editor usable.
void TfrmMDFeUnidadeCadastroBase::GravarOuTravar(const std::function<void()>& Gravar) {
    try {
        Gravar();
    } catch (const EOperacaoMDFeIndeterminada&) {
        btConfirma->setEnabled(false);
        pnCorpo->setEnabled(false);
        throw;
    }
}

// ---- transport-unit editor ----

TfrmMDFeUnidadeTransporteCadastro::TfrmMDFeUnidadeTransporteCadastro(QWidget* parent)
    : TfrmMDFeUnidadeCadastroBase(parent, QStringLiteral("frmMDFeUnidadeTransporteCadastro"),
                                  QStringLiteral("Unidade de transporte"),
                                  TiposUnidadeTransporteMDFe(),
                                  QString::fromUtf8("Identificação *")) {}

// An empty identification means a new unit of the given document; otherwise the unit must still
// exist.
void TfrmMDFeUnidadeTransporteCadastro::Abrir(int Numero, int Serie, const QString& Identificacao,
                                              const QString& Chave, TTipoDocumentoMDFe Tipo,
                                              const QString& Definicao) {
    DefinirManifesto(Numero, Serie, Definicao, Tipo);
    DefinirUnidade(Chave);
    FIdentificacaoAnterior = Identificacao;
    if (!Identificacao.isEmpty()) {
        // The unit is read afresh into a local table instead of taken from the list, so one
        // removed in the meantime is refused. The search needs the key as well, because the loaded
        // rows cover the manifest's units and not just one document's.
        platform::db::MemoryTable unidades;
        CarregarUnidadesTransporteMDFe(unidades, Numero, Serie, Tipo, Definicao);
        if (!unidades.Locate({QStringLiteral("ID_CHAVE"), QStringLiteral("ID_IDENTIFICACAO")},
                             {Chave, Identificacao}))
            throw ERecusa(msg::kTransporteNaoEncontrado);
        MostrarUnidade(unidades.Value(QStringLiteral("ID_TIPO")).toInt(), Identificacao,
                       unidades.Value(QStringLiteral("QUANTIDADE")));
    }
    // Runs for a new unit too, with an empty identification, so the seal table goes through the
    // same loading in both cases.
    CarregarLacresTransporteMDFe(FLacres, Numero, Serie, Chave, Identificacao, Tipo, Definicao);
    AposCarregarLacres();
}

void TfrmMDFeUnidadeTransporteCadastro::Gravar() {
    // The fields are checked outside GravarOuTravar, so a refusal happens before anything is
    // written.
    const auto unidade = UnidadeDigitada(&TUnidadeTransporteMDFe::Identificacao);
    GravarOuTravar([&] {
        // The identification from before the edit goes along with the new one, so a renamed unit
        // can be matched to its stored record.
        GravarUnidadeTransporteMDFe(FNumero, FSerie, FTipo, FIdentificacaoAnterior, unidade,
                                    FDefinicao);
    });
}

// ---- cargo-unit editor ----

TfrmMDFeUnidadeCargaCadastro::TfrmMDFeUnidadeCargaCadastro(QWidget* parent)
    : TfrmMDFeUnidadeCadastroBase(parent, QStringLiteral("frmMDFeUnidadeCargaCadastro"),
                                  QStringLiteral("Unidade de carga"), TiposUnidadeCargaMDFe(),
                                  QString::fromUtf8("Identificação *")) {}

// A cargo unit is found by document, transport unit and identifier together. The three texts
// follow each other in the parameters, so a swapped pair would still compile.
void TfrmMDFeUnidadeCargaCadastro::Abrir(int Numero, int Serie, const QString& Identificador,
                                         const QString& Transporte, const QString& Chave,
                                         TTipoDocumentoMDFe Tipo, const QString& Definicao) {
    DefinirManifesto(Numero, Serie, Definicao, Tipo);
    DefinirUnidade(Chave);
    FTransporte = Transporte;
    FIdentificadorAnterior = Identificador;
    if (!Identificador.isEmpty()) {
        platform::db::MemoryTable cargas;
        CarregarUnidadesCargaMDFe(cargas, Numero, Serie, Chave, Transporte, Tipo, Definicao);
        // An NF-e's cargo identifiers are integers and are compared as such.
        const QVariant valor = IdentificadorCargaMDFe(Tipo, Identificador);
        bool achou = false;
        // The loop stops as soon as achou is set, before another MoveTo, so the cursor stays on
        // the matching row and the values below are read from it. Outside NF-e the texts are
        // compared trimmed, so a stored "C1 " matches "C1".
        for (int i = 0; i < cargas.RecordCount() && !achou; ++i) {
            cargas.MoveTo(i);
            const QVariant v = cargas.Value(QStringLiteral("ID_IDENTIFICADOR"));
            achou = EhNFe(Tipo) ? v.toInt() == valor.toInt()
                                : v.toString().trimmed() == valor.toString().trimmed();
        }
        if (!achou)
            throw ERecusa(msg::kCargaNaoEncontrada);
        MostrarUnidade(cargas.Value(QStringLiteral("ID_TIPO")).toInt(), Identificador,
                       cargas.Value(QStringLiteral("QUANTIDADE")));
    }
    // The seals are read by the transport unit as well as by document and identifier, matching how
    // the unit itself is found.
    CarregarLacresCargaMDFe(FLacres, Numero, Serie, Chave, Transporte, Identificador, Tipo,
                            Definicao);
    AposCarregarLacres();
}

void TfrmMDFeUnidadeCargaCadastro::Gravar() {
    auto unidade = UnidadeDigitada(&TUnidadeCargaMDFe::Identificador);
    // The transport unit is not editable here, so the common part leaves it unset and it is filled
    // from what Abrir received.
    unidade.Transporte = FTransporte;
    GravarOuTravar([&] {
        GravarUnidadeCargaMDFe(FNumero, FSerie, FTipo, FIdentificadorAnterior, unidade, FDefinicao);
    });
}

// ---- the unit lists' common part ----

TfrmMDFeListaUnidadesBase::TfrmMDFeListaUnidadesBase(QWidget* parent, const QString& Nome,
                                                     const QString& Titulo,
                                                     const QString& NomeSeletor, int Largura,
                                                     const QString& RotuloSeletor)
    : TfrmMDFeListaComEditor(parent, Nome, Titulo, QStringLiteral("Voltar"),
                             QStringLiteral("Voltar ao manifesto")),
      FTitulo(Titulo) {
    FSeletor = Seletor(NomeSeletor, Largura, RotuloSeletor);
}

// The manifest is set first because CarregarSeletor, supplied by the derived list, reads number,
// series, kind and definition from it.
void TfrmMDFeListaUnidadesBase::Abrir(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                                      const QString& Definicao) {
    DefinirManifesto(Numero, Serie, Definicao, Tipo);
    // The suffix is added to the title kept from construction, not to the one on screen, so
    // reopening for another kind does not pile suffixes up: "Unidades de carga" becomes "Unidades
    // de carga da NF-e".
    DefinirTitulo(FTitulo + (EhNFe(Tipo) ? QStringLiteral(" da NF-e") : QStringLiteral(" do CT-e")),
                  false);
    CarregarSeletor();
}

// ---- transport-unit list ----

TfrmMDFeUnidadeTransporte::TfrmMDFeUnidadeTransporte(QWidget* parent)
    : TfrmMDFeListaUnidadesBase(parent, QStringLiteral("frmMDFeUnidadeTransporte"),
                                QStringLiteral("Unidades de transporte"),
                                QStringLiteral("cbDocumento"), 360,
                                QStringLiteral("Chave do documento vinculado *")) {
    cbDocumento = FSeletor;
    grdUnidades = GradeSimples(FUnidades, tbsDados, QStringLiteral("grdUnidades"),
                               {{"ID_CHAVE", "Chave de acesso", 330},
                                {"ID_IDENTIFICACAO", QString::fromUtf8("Identificação"), 160},
                                {"QUANTIDADE", "Quantidade", 100}});
    Corpo()->addWidget(grdUnidades, 1);
    // "Alterar" takes the document key from the row and not from the selector, which matters just
    // for including.
    LigarLista(
        FUnidades, grdUnidades, [this] { Incluir(); },
        [this] {
            Editar(TextoAtual(FUnidades, QStringLiteral("ID_IDENTIFICACAO")),
                   TextoAtual(FUnidades, QStringLiteral("ID_CHAVE")));
        },
        [this] { Excluir(); });
}

void TfrmMDFeUnidadeTransporte::CarregarSeletor() {
    CarregarDocumentosUnidadeMDFe(FDocumentos, FNumero, FSerie, FTipo, FDefinicao);
    cbDocumento->clear();
    for (int i = 0; i < FDocumentos.RecordCount(); ++i)
        cbDocumento->addItem(FDocumentos.ValueAt(i, 0).toString().trimmed());
    // A single document is chosen at once. With none or several the box stays without a choice: 1
    // document gives index 0, 3 documents give -1.
    cbDocumento->setCurrentIndex(FDocumentos.RecordCount() == 1 ? 0 : -1);
    Carregar();
}

// The selected document is not passed, so the grid shows units of the manifest's documents
// together, which is why it has a key column.
void TfrmMDFeUnidadeTransporte::Carregar() {
    CarregarUnidadesTransporteMDFe(FUnidades, FNumero, FSerie, FTipo, FDefinicao);
    ExibirLinhas();
}

// The text must have 44 characters after trimming. A box without a choice gives an empty text and
// is refused by the same test, with the focus put back on the selector.
void TfrmMDFeUnidadeTransporte::Incluir() {
    const QString chave = cbDocumento->currentText().trimmed();
    if (chave.size() != 44) {
        AvisarValidacao(msg::kSelecioneDocumento);
        cbDocumento->setFocus();
        return;
    }
    Editar({}, chave);
}

void TfrmMDFeUnidadeTransporte::Editar(const QString& Identificacao, const QString& Chave) {
    // The arguments are used by reference while the editor opens, within this call; the reload
    // runs later and depends on this alone.
    AbrirEditor<TfrmMDFeUnidadeTransporteCadastro>(
        [&](TfrmMDFeUnidadeTransporteCadastro& e) {
            e.Abrir(FNumero, FSerie, Identificacao, Chave, FTipo, FDefinicao);
        },
        [this] { Carregar(); });
}

void TfrmMDFeUnidadeTransporte::Excluir() {
    // Both parts of the key are copied before the deletion, as the reload afterwards replaces the
    // rows.
    const QString chave = TextoAtual(FUnidades, QStringLiteral("ID_CHAVE"));
    const QString identificacao = TextoAtual(FUnidades, QStringLiteral("ID_IDENTIFICACAO"));
    ExcluirERecarregar(
        [&] {
            ExcluirUnidadeTransporteMDFe(FNumero, FSerie, FTipo, chave, identificacao, FDefinicao);
        },
        [this] { Carregar(); });
}

// ---- cargo-unit list ----

TfrmMDFeUnidadeCarga::TfrmMDFeUnidadeCarga(QWidget* parent)
    : TfrmMDFeListaUnidadesBase(parent, QStringLiteral("frmMDFeUnidadeCarga"),
                                QStringLiteral("Unidades de carga"), QStringLiteral("cbTransporte"),
                                420,
                                QStringLiteral("Unidade de transporte e chave do documento *")) {
    cbTransporte = FSeletor;
    grdCargas = GradeSimples(FCargas, tbsDados, QStringLiteral("grdCargas"),
                             {{"ID_IDENTIFICADOR", QString::fromUtf8("Identificação"), 160},
                              {"ID_TIPO", "Tipo", 80},
                              {"QUANTIDADE", "Quantidade", 100}});
    Corpo()->addWidget(grdCargas, 1);
    // The load can throw, and an exception must not escape from a slot into Qt's event loop, so it
    // goes through Executar and ends as a message.
    connect(cbTransporte, &QComboBox::currentIndexChanged, this,
            [this](int) { Executar([this] { TransporteAlterado(); }); });
    LigarLista(
        FCargas, grdCargas, [this] { Incluir(); },
        [this] { Editar(TextoAtual(FCargas, QStringLiteral("ID_IDENTIFICADOR"))); },
        [this] { Excluir(); });
}

void TfrmMDFeUnidadeCarga::CarregarSeletor() {
    CarregarUnidadesTransporteMDFe(FTransportes, FNumero, FSerie, FTipo, FDefinicao);
    {
        // Clearing and filling the box changes its index and would load cargo units along the way.
        // Signals stay blocked until the end of this block, and the load is then run once by hand.
        const QSignalBlocker bloqueio(cbTransporte);
        cbTransporte->clear();
        for (int i = 0; i < FTransportes.RecordCount(); ++i) {
            FTransportes.MoveTo(i);
            // The item's data is the value TransporteEscolhido searches for later, so the shown
            // text never has to be taken apart.
            cbTransporte->addItem(
                FTransportes.Value(QStringLiteral("TRANSPORTE_DOCUMENTO")).toString(),
                FTransportes.Value(QStringLiteral("CHAVE_SELETOR")));
        }
        // Unlike the document selector, the first transport unit is chosen even when there are
        // several, so its cargo units show at once.
        cbTransporte->setCurrentIndex(FTransportes.IsEmpty() ? -1 : 0);
    }
    TransporteAlterado();
}

// Translates the selector's value back into the document key and transport identification of its
// row. On false the two outputs are left untouched, so callers must test the result before using
// them.
bool TfrmMDFeUnidadeCarga::TransporteEscolhido(QString& Chave, QString& Identificacao) const {
    const QString seletor = cbTransporte->currentData().toString();
    const int i = FTransportes.Find({QStringLiteral("CHAVE_SELETOR")}, {seletor});
    if (seletor.isEmpty() || i < 0)
        return false;
    Chave = FTransportes.ValueAt(i, FTransportes.FieldIndex(QStringLiteral("ID_CHAVE")))
                .toString()
                .trimmed();
    Identificacao =
        FTransportes.ValueAt(i, FTransportes.FieldIndex(QStringLiteral("ID_IDENTIFICACAO")))
            .toString()
            .trimmed();
    return true;
}

// Without a transport unit the table is closed, not just emptied, and Incluir takes a closed table
// as a reason to refuse. Grid and buttons are updated here because ExibirLinhas is not reached.
void TfrmMDFeUnidadeCarga::TransporteAlterado() {
    QString chave, identificacao;
    if (!TransporteEscolhido(chave, identificacao)) {
        FCargas.Close();
        grdCargas->Recarregar();
        AtualizarBotoes();
        return;
    }
    CarregarCargas();
}

// Asks the selector again instead of receiving the keys, so it can also serve as the reload after
// a save or a deletion.
void TfrmMDFeUnidadeCarga::CarregarCargas() {
    QString chave, identificacao;
    if (!TransporteEscolhido(chave, identificacao))
        return;
    CarregarUnidadesCargaMDFe(FCargas, FNumero, FSerie, chave, identificacao, FTipo, FDefinicao);
    ExibirLinhas();
}

void TfrmMDFeUnidadeCarga::Incluir() {
    QString chave, identificacao;
    // Both conditions are needed: a transport unit may be selected while its cargo units are not
    // loaded.
    if (!FCargas.Active() || !TransporteEscolhido(chave, identificacao)) {
        AvisarValidacao(msg::kSelecioneTransporte);
        cbTransporte->setFocus();
        return;
    }
    Editar({});
}

// An empty identifier opens a new cargo unit. The keys come from the selector, because the grid's
// rows are those of the selected transport unit.
void TfrmMDFeUnidadeCarga::Editar(const QString& Identificador) {
    QString chave, identificacao;
    if (!TransporteEscolhido(chave, identificacao))
        return;
    AbrirEditor<TfrmMDFeUnidadeCargaCadastro>(
        [&](TfrmMDFeUnidadeCargaCadastro& e) {
            // The editor expects identifier, transport unit and document key in this order, while
            // TransporteEscolhido delivers the key first.
            e.Abrir(FNumero, FSerie, Identificador, identificacao, chave, FTipo, FDefinicao);
        },
        [this] { CarregarCargas(); });
}

void TfrmMDFeUnidadeCarga::Excluir() {
    QString chave, identificacao;
    if (!TransporteEscolhido(chave, identificacao))
        return;
    // Read before the deletion, since the reload replaces the rows. The key and the transport unit
    // come from the selector and complete the identification of the record to delete.
    const QString identificador = TextoAtual(FCargas, QStringLiteral("ID_IDENTIFICADOR"));
    ExcluirERecarregar(
        [&] {
            ExcluirUnidadeCargaMDFe(FNumero, FSerie, FTipo, chave, identificacao, identificador,
                                    FDefinicao);
        },
        [this] { CarregarCargas(); });
}

}  // namespace transport
