/*
 * Runs the CT-e editor window over a draft of one document. A header edit enters through Escrever,
 * which stores it, clears the fields it invalidates, reloads the lists that depend on it and
 * repaints; ReagirCabecalho then derives from the header what is enabled, visible and required.
 * Paper notes are edited in an embedded sub-editor that takes the place of the form's panels.
 * Saving hands a set of callbacks to ExecutarGravacaoCTe, one of which writes the draft. FExibindo
 * and FGravando keep editors from writing to the header while they are being filled or a save is
 * running.
 */
#include "transport/cte/editor/ui/frm_cte_cadastro.h"

#include "transport/cte/editor/core/colunas_cte_editor.h"
#include "transport/cte/editor/store/rascunho_cte.h"
#include "transport/cte/editor/ui/combo_cfop_cte.h"
#include "transport/cte/editor/ui/frm_cte_nf_cadastro.h"
#include "transport/cte/tables/store/edicao_cte.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace transport {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::base::ERecusa;
using platform::db::MemoryTable;
using namespace mensagens_cte_cadastro;

namespace {

// One search function shared by all forms of the class, created on first use. While it is empty,
// ProcurarReferencia falls back to the search window.
TfrmCTeCadastro::TBuscaReferencia& BuscaReferencia() {
    static TfrmCTeCadastro::TBuscaReferencia busca;
    return busca;
}

// Null and text that cannot be parsed both give a default Currency, so a caller cannot tell them
// apart from the result.
Currency Moeda(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    if (v.isNull())
        return {};
    return Currency::Parse(v.toString()).value_or(Currency());
}

const QString kCabecalhoCFOP = QStringLiteral("ID_CFOP");

}  // namespace

void TfrmCTeCadastro::DefinirBuscaReferencia(TBuscaReferencia Busca) {
    BuscaReferencia() = std::move(Busca);
}

// The two bool arguments are ignored. The CT-e number comes from aCodigo, so a null one gives
// number 0.
TfrmCTeCadastro* TfrmCTeCadastro::CriarForm(QWidget* AOwner, bool, bool, int aCteSerie,
                                            const QVariant& aCodigo) {
    return new TfrmCTeCadastro(AOwner, aCteSerie, aCodigo);
}

TfrmCTeCadastro::TfrmCTeCadastro(QWidget* AOwner, int aCteSerie, const QVariant& aCodigo)
    : framework::TfrmBasicaCadastroAba(AOwner), FCTeNumero(aCodigo.toInt()), FCTeSerie(aCteSerie) {
    setObjectName(QStringLiteral("frmCTeCadastro"));
    setWindowTitle(objectName());
    lbDescTela->setText(QStringLiteral("CTe Cadastro"));
    SetTudoMaisculo(false);
    // Files dropped from the desktop (the NF-e keys of a CSV file).
    setAcceptDrops(true);
    // The session comes first because the draft keeps a reference to it and loads its rows at
    // once; the draft must in turn exist before CarregarListas, which reads header values.
    FEdicao = std::make_unique<TEdicaoCTeFireDAC>(FCTeNumero, FCTeSerie);
    FRascunho = std::make_unique<TRascunhoCTe>(*FEdicao);
    CarregarListas();
    MontarTela();
    PrepararGrupos();
    lbCodigo->setText(Valor(QStringLiteral("ID_CTE")).toString());
    const bool os = CodigoCTe(Valor(QStringLiteral("ID_MODELO")), 0) == 1;
    setWindowTitle(os ? QStringLiteral("CT-e OS") : QStringLiteral("CT-e"));
    ConfigurarAcoes([this] { ExecutarNaAba(*this, [this] { Gravar(); }); },
                    [this] { framework::FecharJanelaOuAba(this); });
    ExibirCabecalho();
    ReagirCabecalho();
}

TfrmCTeCadastro::~TfrmCTeCadastro() {
    // The editors lose their focus while the window goes; nothing of theirs may reach the rows,
    // which go first.
    for (const TEditorCampo& e : std::as_const(FEditores))
        if (e.Widget)
            QObject::disconnect(e.Widget, nullptr, this, nullptr);
}

MemoryTable& TfrmCTeCadastro::Cabecalho() {
    return FRascunho->Cabecalho();
}

QVariant TfrmCTeCadastro::Valor(const QString& Campo) const {
    return FRascunho->ValorCabecalho(Campo);
}

// An unregistered field yields a default entry without being added to FEditores, so callers test
// the widget before using it.
QWidget* TfrmCTeCadastro::Editor(const QString& Campo) const {
    return FEditores.value(Campo).Widget;
}

QLabel* TfrmCTeCadastro::Rotulo(const QString& Campo) const {
    return FEditores.value(Campo).Rotulo;
}

void TfrmCTeCadastro::CarregarListas() {
    CarregarEstadosCTe(FEstados);
    CarregarClientesCTe(FClientes);
    FEmitente = CarregarEmitenteCTe();
    CarregarVeiculosCTe(FVeiculos);
    // The CFOPs on offer depend on the issue purpose, read here from the header already loaded.
    FTipoCFOP =
        TipoCFOPDaFinalidadeCTe(CodigoCTe(Valor(QStringLiteral("ID_FINALIDADE_EMISSAO")), -1));
    CarregarCFOPsCTe(FTipoCFOP, FCFOP);
    for (const char* uf :
         {"ID_UF_EMISSAO", "ID_UF_INICIO_PRESTACAO", "ID_UF_TERMINO_PRESTACAO",
          "ID_UF_MUN_ORIGEM_CALC_FRETE", "ID_UF_MUN_DESTINO_CALC_FRETE", "ENTREGA_OUTROUF"}) {
        // FListasCidades owns the tables and FCidades only points to them. Holding them by
        // unique_ptr keeps those pointers valid when the vector grows.
        FListasCidades.push_back(std::make_unique<MemoryTable>());
        FCidades.insert(QString::fromLatin1(uf), FListasCidades.back().get());
        const QString estado = Valor(QString::fromLatin1(uf)).toString().trimmed();
        // Without a state the list stays unloaded until CarregarCidades runs for that field.
        if (!estado.isEmpty())
            CarregarCidadesCTe(estado, *FListasCidades.back());
    }
}

void TfrmCTeCadastro::PrepararGrupos() {
    // The labels and required flags of the lists, beside the columns the database declares
    // not null.
    for (const TRotuloColunaCTe& c : RotulosColunasCTe()) {
        MemoryTable& t = FRascunho->Grupo(c.Grupo);
        const int i = t.FieldIndex(c.Coluna);
        if (i < 0)
            continue;
        // The required flag is only ever added here, so a column the database declares not null
        // stays required whatever the list says.
        t.FieldDefRef(i).displayName = c.Rotulo;
        if (c.Obrigatorio)
            t.FieldDefRef(i).required = true;
    }
    MemoryTable& cab = Cabecalho();
    // Remembers which header columns are required regardless of the screen's state. It has to be
    // filled before the first ReagirCabecalho, which rewrites every header flag and relies on this
    // list to keep these set.
    for (int i = 0; i < cab.FieldCount(); ++i)
        if (cab.FieldDef(i).required)
            FObrigatoriosBanco << cab.FieldDef(i).name;
    // Applied after the loop above, so for a header column named in both places this label wins.
    const struct {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {{"ENTREGA_DATA_FINAL", "*Fim"},
                   {"ENTREGA_HORA_FINAL", "*Fim"},
                   {"ID_TOMADOR_OUTROS", "*Tomador ( Outros )"},
                   {"ID_REMETENTE", "Remetente"},
                   {"ID_EXPEDIDOR", "Expedidor"},
                   {"ID_RECEBEDOR", "Recebedor"},
                   {"ID_DESTINATARIO", "Destinatário"},
                   {"RECEBEDOR_DETALHES", "Detalhes"}};
    for (const auto& r : rotulos) {
        const int i = cab.FieldIndex(QString::fromLatin1(r.campo));
        if (i >= 0)
            cab.FieldDefRef(i).displayName = QString::fromUtf8(r.rotulo);
    }
}

// Ties a detail row to this CT-e by filling its number and series, only where they are still null.
// The header is recognised by address and skipped, as is a table without a current row.
void TfrmCTeCadastro::GarantirChaveLinha(MemoryTable& Tabela) {
    if (&Tabela == &Cabecalho() || Tabela.RecNo() < 0)
        return;
    if (Tabela.Value(QStringLiteral("ID_CTE")).isNull())
        Tabela.SetValue(QStringLiteral("ID_CTE"), FCTeNumero);
    if (Tabela.Value(QStringLiteral("ID_CTE_SERIE")).isNull())
        Tabela.SetValue(QStringLiteral("ID_CTE_SERIE"), FCTeSerie);
}

// The keys are filled before the check, otherwise a required key column would be reported to the
// user as pending. A refusal is thrown before Post, so the row stays in edit with what was typed.
void TfrmCTeCadastro::PostarLinha(MemoryTable& Tabela) {
    GarantirChaveLinha(Tabela);
    const QString texto =
        TextoCamposObrigatoriosCTe(kPreenchaObrigatoriosCTe, TRascunhoCTe::CamposPendentes(Tabela));
    if (!texto.isEmpty())
        throw ERecusa(texto);
    Tabela.Post();
}

void TfrmCTeCadastro::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaCadastroAba::showEvent(evento);
    if (!FPreparada) {
        // Qt sends a show event each time the window is shown. The flag is set before the call, so
        // the preparation is not repeated even if it shows something itself or throws.
        FPreparada = true;
        PrimeiraExibicao();
    }
}

void TfrmCTeCadastro::PrimeiraExibicao() {
    if (windowTitle() == objectName())
        setWindowTitle(lbDescTela->text().trimmed());
    // The two debits are plain edits rather than header fields, so they are read from the stored
    // record here. When there is none, the edits keep what they have.
    if (const auto debitos = LerDebitosGravadosCTe(FCTeNumero, FCTeSerie)) {
        edPisProprio->setText(debitos->first.ToString(2));
        edCofinsProprio->setText(debitos->second.ToString(2));
    }
    CarregarClassificacoesCTe(FClassificacoes);
    for (QTabWidget* t : findChildren<QTabWidget*>())
        if (t != pgDados)
            t->setCurrentIndex(0);
    // ExibirModelo empties and refills the service type combo, so ExibirCabecalho has to follow it
    // to show the stored value again.
    ExibirModelo();
    ExibirCabecalho();
    ReagirCabecalho();
}

void TfrmCTeCadastro::Escrever(const QString& Campo, const QVariant& ValorNovo, bool Validar_) {
    // Filling the editors can make them report a change. The FExibindo test stops that from coming
    // back as a user's edit and starting another repaint.
    if (FGravando || FExibindo || Cabecalho().IsEmpty())
        return;
    if (ChaveReferenciaValidadaCTe(Campo)) {
        if (Validar_)
            Limpar(CamposLimposPorSubstituicaoCTe(Campo));
        const QString chave = ValorNovo.toString();
        // An empty key skips the check, so the user can always erase the field.
        const QString erro = chave.isEmpty() ? QString() : ValidarChave(chave);
        if (!erro.isEmpty()) {
            // The refused key was never stored, so repainting puts the header's own value back in
            // the editor before the warning.
            ExibirCabecalho();
            AvisarValidacao(erro);
            return;
        }
    }
    // The order matters: Validar and Alterado read the new value back from the header, and the
    // repaint comes last so that it also shows the fields they cleared. With Validar_ false the
    // value is stored and the lists reloaded, but Validar clears nothing.
    Cabecalho().SetValue(Campo, ValorNovo);
    if (Validar_)
        Validar(Campo);
    Alterado(Campo);
    ExibirCabecalho();
    ReagirCabecalho();
}

// Writes straight to the table instead of through Escrever, so clearing a field does not set off
// that field's own rules. Names the header does not have are skipped.
void TfrmCTeCadastro::Limpar(const QStringList& Campos) {
    for (const QString& c : Campos)
        if (Cabecalho().FieldIndex(c) >= 0)
            Cabecalho().SetValue(c, QVariant());
}

// Applies the side effects of a new value on other header fields. Only the first matching branch
// runs, so a new rule must be placed before any broader name pattern that would also match its
// field.
void TfrmCTeCadastro::Validar(const QString& Campo) {
    const int codigo = CodigoCTe(Valor(Campo));
    if (Campo == QLatin1String("ID_FINALIDADE_EMISSAO")) {
        Limpar(CamposLimposPorFinalidadeCTe(codigo));
    } else if (Campo == QLatin1String("ID_TIPO_SERVICO")) {
        Limpar(CamposLimposPorTipoServicoCTe(codigo));
    } else if (Campo.endsWith(QLatin1String("_TIPO")) &&
               Campo != QLatin1String("ID_TOMADOR_TIPO")) {
        Limpar(CamposLimposPorTipoParteCTe(Campo, codigo));
    } else if (Campo == QLatin1String("ID_TOMADOR_TIPO")) {
        Limpar(CamposLimposPorTipoParteCTe(Campo, codigo));
    } else if (Campo.startsWith(QLatin1String("ID_ENTREGA_TIPO_"))) {
        Limpar(CamposLimposPorTipoEntregaCTe(Campo));
    } else if (Campo == QLatin1String("RECEBEDOR_RETIRA")) {
        // Only "N" drops the details; any other value keeps what was typed.
        if (Valor(Campo).toString().trimmed() == QLatin1String("N"))
            Limpar({QStringLiteral("RECEBEDOR_DETALHES")});
    } else if (Campo == QLatin1String("ENTREGA_OUTRO_TIPO_JURIDICA")) {
        Limpar({QStringLiteral("ENTREGA_OUTRO_CPFCNPJ")});
        // The focus moves once control is back in the event loop, after the repaint that follows
        // this method. With w as context, the call is dropped if the widget is destroyed first.
        if (QWidget* w = Editor(QStringLiteral("ENTREGA_OUTRO_CPFCNPJ")))
            QTimer::singleShot(0, w, [w] { w->setFocus(); });
    } else if (Campo == QLatin1String("ID_SITUACAO_TRIBUTARIA")) {
        // Set to a default Currency rather than null, so that CamposPendentes does not count these
        // fields as missing.
        for (const QString& c : CamposICMSZeradosCTe())
            Cabecalho().SetValue(c, QVariant::fromValue(Currency()));
    } else if (!CidadeDoEstadoCTe(Campo).isEmpty()) {
        // A city belongs to its state, so a new state invalidates the chosen city.
        Limpar({CidadeDoEstadoCTe(Campo)});
    }
}

void TfrmCTeCadastro::Alterado(const QString& Campo) {
    if (Campo == QLatin1String("ID_FINALIDADE_EMISSAO") ||
        Campo == QLatin1String("ID_UF_TERMINO_PRESTACAO")) {
        CarregarCFOPs();
    } else if (Campo == QLatin1String("ID_MODELO")) {
        ExibirModelo();
    }
    // Tested apart from the chain above because ID_UF_TERMINO_PRESTACAO needs both: the CFOPs are
    // reloaded and its own city list changes too.
    if (!CidadeDoEstadoCTe(Campo).isEmpty())
        CarregarCidades(Campo);
}

void TfrmCTeCadastro::CarregarCFOPs() {
    const QString tipo =
        TipoCFOPDaFinalidadeCTe(CodigoCTe(Valor(QStringLiteral("ID_FINALIDADE_EMISSAO")), -1));
    FTipoCFOP = tipo;
    CarregarCFOPsCTe(tipo, FCFOP);
    const QVariant atual = Valor(kCabecalhoCFOP);
    // A code the new list does not offer is cleared, otherwise the header would keep and save a
    // CFOP the combo cannot show.
    if (!atual.isNull() && FCFOP.Find({QStringLiteral("CFOP_IDCFOP")}, {atual.toInt()}) < 0)
        Cabecalho().SetValue(kCabecalhoCFOP, QVariant());
    ExibirCFOPs();
}

void TfrmCTeCadastro::ExibirCFOPs() {
    auto* cb = qobject_cast<QComboBox*>(Editor(kCabecalhoCFOP));
    if (!cb)
        return;
    // Clearing and refilling move the current item; with the signals blocked, that does not pass
    // for a choice by the user.
    const QSignalBlocker b(cb);
    PreencherComboCFOPCTe(*cb, FCFOP, [](const QString& c, const QString& descricao) {
        // Code "10" with description " Frete " is shown as "10 - Frete", and with a blank
        // description as just "10".
        const QString d = descricao.trimmed();
        return d.isEmpty() ? c : c + QStringLiteral(" - ") + d;
    });
    // Selects the header's CFOP again in the refilled combo, still with its signals blocked.
    FEditores.value(kCabecalhoCFOP).Exibir();
}

void TfrmCTeCadastro::CarregarCidades(const QString& CampoUF) {
    MemoryTable* lista = FCidades.value(CampoUF);
    if (!lista)
        return;
    const QString uf = Valor(CampoUF).toString().trimmed();
    // A closed list makes the loop below add nothing, so without a state the combo offers only its
    // blank item.
    if (uf.isEmpty())
        lista->Close();
    else
        CarregarCidadesCTe(uf, *lista);
    auto* cb = qobject_cast<QComboBox*>(Editor(CidadeDoEstadoCTe(CampoUF)));
    if (!cb)
        return;
    // No city is selected here; in Escrever the ExibirCabecalho that follows shows the header's
    // value in the refilled combo.
    const QSignalBlocker b(cb);
    cb->clear();
    cb->addItem(QString(), QVariant());
    const int codigo = lista->FieldIndex(QStringLiteral("CID_CODIBGE"));
    const int nome = lista->FieldIndex(QStringLiteral("CID_DESCRICAO"));
    for (int r = 0; lista->Active() && codigo >= 0 && r < lista->RecordCount(); ++r)
        cb->addItem(lista->ValueAt(r, nome).toString(), lista->ValueAt(r, codigo));
}

void TfrmCTeCadastro::ExibirModelo() {
    const int modelo = CodigoCTe(Valor(QStringLiteral("ID_MODELO")), 0);
    if (auto* cb = qobject_cast<QComboBox*>(Editor(QStringLiteral("ID_TIPO_SERVICO")))) {
        const QSignalBlocker b(cb);
        cb->clear();
        // The blank entry comes first, so the first service type sits at index 1, the second at
        // index 2 and so on.
        cb->addItem(QString());
        cb->addItems(ItensTipoServicoCTe(modelo));
    }
}

void TfrmCTeCadastro::ExibirCabecalho() {
    // The previous value is restored instead of false, so a repaint nested in another one does not
    // lift the guard before the outer one ends.
    const bool antes = FExibindo;
    FExibindo = true;
    for (const TEditorCampo& e : std::as_const(FEditores))
        if (e.Exibir)
            e.Exibir();
    FExibindo = antes;
}

// Recomputes the whole screen state from the header each time instead of tracking what changed, so
// it can be called after any edit. It does nothing during a save or without a header row.
void TfrmCTeCadastro::ReagirCabecalho() {
    if (FGravando || Cabecalho().IsEmpty())
        return;
    FEstado = EstadoTelaCTe([this](const QString& c) { return Valor(c); });
    const TEstadoTelaCTe& e = FEstado;
    MemoryTable& cab = Cabecalho();
    for (int i = 0; i < cab.FieldCount(); ++i) {
        const QString nome = cab.FieldDef(i).name;
        // Assigned, not just added: a field required only by the current state becomes optional
        // again when that state ends, while those in FObrigatoriosBanco stay required.
        cab.FieldDefRef(i).required =
            FObrigatoriosBanco.contains(nome) || e.Obrigatorios.contains(nome);
    }
    const auto habilitar = [this](const char* campo, bool sim) {
        if (QWidget* w = Editor(QString::fromLatin1(campo)))
            w->setEnabled(sim);
    };
    habilitar("ENTREGA_DATA_INICIO", e.DataInicioHabilitada);
    habilitar("ENTREGA_DATA_FINAL", e.DataFimHabilitada);
    habilitar("ENTREGA_HORA_INICIO", e.HoraInicioHabilitada);
    habilitar("ENTREGA_HORA_FINAL", e.HoraFimHabilitada);
    if (QLabel* l = Rotulo(QStringLiteral("ENTREGA_DATA_INICIO")))
        l->setText(e.RotuloDataInicio);
    if (QLabel* l = Rotulo(QStringLiteral("ENTREGA_HORA_INICIO")))
        l->setText(e.RotuloHoraInicio);
    // The column names follow the labels on screen, so that a message about pending fields can
    // call them what the user sees.
    cab.FieldDefRef(cab.FieldIndex(QStringLiteral("ENTREGA_DATA_INICIO"))).displayName =
        e.RotuloDataInicio;
    cab.FieldDefRef(cab.FieldIndex(QStringLiteral("ENTREGA_HORA_INICIO"))).displayName =
        e.RotuloHoraInicio;
    SeletorTomador->setEnabled(e.TomadorOutrosHabilitado);
    SeletorRemetente->setEnabled(e.RemetenteHabilitado);
    pgDocumentos->setVisible(e.DocumentosVisiveis);
    habilitar("RECEBEDOR_DETALHES", e.RecebedorDetalhesHabilitado);
    SeletorExpedidor->setEnabled(e.ExpedidorHabilitado);
    SeletorRecebedor->setEnabled(e.RecebedorHabilitado);
    SeletorDestinatario->setEnabled(e.DestinatarioHabilitado);
    habilitar("ENTREGA_DESTINATARIO_OUTRO", e.EntregaOutroHabilitado);
    grpEntregaOutro->setVisible(e.EntregaOutroDetalhesVisivel);
    habilitar("CHAVE_CTE_COMPLEMENTAR", e.ChaveComplementarHabilitada);
    btProcurarComplementar->setEnabled(e.ChaveComplementarHabilitada);
    // Pages are located by widget, so their position among the tabs does not matter.
    pgReferencias->setTabEnabled(pgReferencias->indexOf(tbsComplementar), e.PaginaComplementar);
    pgReferencias->setTabEnabled(pgReferencias->indexOf(tbsAnulacao), e.PaginaAnulacao);
    pgNormal->setTabEnabled(pgNormal->indexOf(tbsSubstituicao), e.PaginaSubstituicao);
    pgNormal->setTabEnabled(pgNormal->indexOf(tbsSubcontratacao), e.PaginaSubcontratacao);
    pnServicoOS->setVisible(e.ServicoOSVisivel);
    habilitar("VL_BC_ICMS", e.BaseAliquotaValorICMS);
    habilitar("VL_ALIQUOTA_ICMS", e.BaseAliquotaValorICMS);
    habilitar("VL_ICMS", e.BaseAliquotaValorICMS);
    habilitar("VL_PERC_REDUCAO_BC", e.ReducaoBC);
    habilitar("VL_CRED_ICMS_OUT_PRES", e.CreditoOutorgado);
}

// Narrows the classifications to the header's model and issue date. It runs when the field
// receives the focus, so changes made to either since the last visit are picked up.
void TfrmCTeCadastro::CarregarClassificacoesPorModelo() {
    const QVariant modelo = Valor(QStringLiteral("ID_MODELO"));
    const QDateTime emissao = Valor(QStringLiteral("DT_HORA_EMISSAO")).toDateTime();
    const int m = CodigoCTe(modelo, -1);
    // Only models 0 and 1 with a valid issue date have a list; otherwise it is closed and the
    // combo is left with the blank item.
    if (!modelo.isNull() && emissao.isValid() && (m == 0 || m == 1))
        CarregarClassificacoesCTe(FClassificacoes, m, emissao.date());
    else
        FClassificacoes.Close();
    if (const TEditorCampo e = FEditores.value(QStringLiteral("RTC_CCLASSTRIB")); e.Widget) {
        auto* cb = qobject_cast<QComboBox*>(e.Widget);
        const QSignalBlocker b(cb);
        cb->clear();
        cb->addItem(QString(), QVariant());
        for (int r = 0; FClassificacoes.Active() && r < FClassificacoes.RecordCount(); ++r) {
            // The trimmed code is both the start of the text and the item's data, so padding in
            // the column does not reach the header.
            const QString codigo = FClassificacoes.ValueAt(r, 0).toString().trimmed();
            cb->addItem(codigo + QStringLiteral(" - ") + FClassificacoes.ValueAt(r, 1).toString(),
                        codigo);
        }
        // The refill lost the selection, so the header's code is shown again while the signals are
        // still blocked.
        e.Exibir();
    }
}

bool TfrmCTeCadastro::eventFilter(QObject* objeto, QEvent* evento) {
    // The paper-note grid holds a pending NF-e row while it has the focus, as the NF-e grid does.
    if (grdNotas && objeto == grdNotas->Visao() && !FGravando) {
        MemoryTable& nfe = FRascunho->Grupo(TGrupoEdicaoCTe::geNFe);
        // Starts a row only from Browse, so a row already being edited is not disturbed. The new
        // row gets its keys at once and lives only as long as the focus: leaving the grid cancels
        // it.
        if (evento->type() == QEvent::FocusIn && nfe.Active() &&
            nfe.State() == MemoryTable::RowState::Browse) {
            nfe.Insert();
            GarantirChaveLinha(nfe);
        } else if (evento->type() == QEvent::FocusOut &&
                   nfe.State() != MemoryTable::RowState::Browse) {
            nfe.Cancel();
        }
        // The NF-e grid shows the same table, so it is reloaded for the pending row to appear or
        // vanish there.
        if (grdNFe && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
            grdNFe->Modelo()->Recarregar();
    }
    if (evento->type() == QEvent::FocusIn && objeto == Editor(QStringLiteral("RTC_CCLASSTRIB")))
        CarregarClassificacoesPorModelo();
    // The edit has yet to handle this event and may move the cursor when it does, undoing a
    // selection made now. The zero timer selects the text afterwards.
    if (evento->type() == QEvent::MouseButtonRelease || evento->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(objeto); e && e->property("monetario").toBool())
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
    return framework::TfrmBasicaCadastroAba::eventFilter(objeto, evento);
}

void TfrmCTeCadastro::ProcurarReferencia(const QString& Campo) {
    if (FGravando)
        return;
    const bool anulados = Campo == QLatin1String("CHAVE_CTE_SUBSTITUICAO_ANULADO");
    // The flag is true only for the CHAVE_CTE_SUBSTITUICAO_ANULADO field and is passed on to
    // whichever search is used.
    const TinfCTE cte = BuscaReferencia()
                            ? BuscaReferencia()(anulados)
                            : TfrmCTeComplementarBusca::BuscarCTeParaComplementar(anulados);
    // A CT-e access key has 44 characters; any other length, such as the empty key of a search
    // without a choice, leaves the header untouched.
    if (cte.chCte.size() != 44)
        return;
    // Stored directly rather than through Escrever, so ValidarChave and the clearing rules do not
    // run for a key picked from the search.
    Cabecalho().SetValue(Campo, cte.chCte);
    if (Campo == QLatin1String("CHAVE_CTE_ANULACAO"))
        Cabecalho().SetValue(QStringLiteral("CHAVE_CTE_ANULACAO_DATA_EMISSAO"), cte.dtEmi.date());
    ExibirCabecalho();
    ReagirCabecalho();
}

// Serves both the calculate button and the save. It refuses when the classification, the issue
// date or the model is missing, shows the preview, and returns the debits it used so that the
// caller can work with the same figures.
std::pair<Currency, Currency> TfrmCTeCadastro::VisualizarRTC() {
    const QString classe = Valor(QStringLiteral("RTC_CCLASSTRIB")).toString().trimmed();
    if (classe.isEmpty())
        throw ERecusa(kInformeClassificacao);
    const QDateTime emissao = Valor(QStringLiteral("DT_HORA_EMISSAO")).toDateTime();
    const QVariant modelo = Valor(QStringLiteral("ID_MODELO"));
    if (!emissao.isValid() || modelo.isNull())
        throw ERecusa(kInformeModeloData);
    const auto debitos = LerDebitosProprios(edPisProprio->text(), edCofinsProprio->text());
    TEntradaPreviaRTCCTe entrada;
    entrada.Classe = classe;
    entrada.Modelo = modelo.toInt();
    entrada.Emissao = emissao;
    entrada.Prestacao = Moeda(Valor(QStringLiteral("VL_TOTAL_PRETACAO_SERVICO")));
    entrada.ICMS = Moeda(Valor(QStringLiteral("VL_ICMS")));
    entrada.Pis = debitos.first;
    entrada.Cofins = debitos.second;
    const TPreviaRTCCTe previa = CalcularPreviaRTCCTe(entrada);
    TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"),
                                     TextoPreviaRTCCTe(classe, previa));
    return debitos;
}

// The returned debits are not needed here; the button only shows the preview.
void TfrmCTeCadastro::btCalcularRTCClick() {
    ExecutarNaAba(*this, [this] { VisualizarRTC(); });
}

void TfrmCTeCadastro::Gravar() {
    // Ends the typing in progress first, so that the last field's value is in the header when the
    // checks read it.
    ConcluirCampoEmDigitacao();
    TPassosGravacaoCTe p;
    // This method only supplies the steps; ExecutarGravacaoCTe decides when each one runs. They
    // capture this and read the header when called, not when they are set up here.
    p.ChecarObrigatorios = [this] {
        const QString texto = TextoCamposObrigatoriosCTe(
            kPreenchaObrigatoriosCTe, TRascunhoCTe::CamposPendentes(Cabecalho()));
        if (!texto.isEmpty())
            throw ERecusa(texto);
    };
    p.DadosValidacao = [this] {
        TDadosValidacaoCTe d;
        d.Modelo = CodigoCTe(Valor(QStringLiteral("ID_MODELO")), 0);
        // Kept apart from the text because toString gives an empty string for a null too, which
        // would hide whether anything was entered.
        d.InformouTAF = !Valor(QStringLiteral("OS_TAF")).isNull();
        d.TAF = Valor(QStringLiteral("OS_TAF")).toString();
        d.DescricaoServico = Valor(QStringLiteral("OS_SERV_DESCRICAO")).toString();
        d.Quantidade = Moeda(Valor(QStringLiteral("OS_SERV_QUANTIDADE")));
        d.TotalPrestacao = Moeda(Valor(QStringLiteral("VL_TOTAL_PRETACAO_SERVICO")));
        d.TotalReceber = Moeda(Valor(QStringLiteral("VL_TOTAL_A_RECEBER")));
        return d;
    };
    p.Avisar = [](const QString& titulo, const QString& texto) {
        TMensagemControl::ShowAviso(titulo, texto);
    };
    p.TemClassificacao = [this] {
        // Uses the same trimmed test as VisualizarRTC, which refuses a blank classification.
        return !Valor(QStringLiteral("RTC_CCLASSTRIB")).toString().trimmed().isEmpty();
    };
    p.Previa = [this] { return VisualizarRTC(); };
    p.Gravar = [this](Currency pis, Currency cofins) {
        // What a list has not posted is not part of the CT-e.
        for (int g = 1; g < kGruposEdicaoCTe; ++g) {
            // The loop starts at group 1, so a pending edit of the header, group 0, is not thrown
            // away.
            MemoryTable& t = FRascunho->Grupo(TGrupoEdicaoCTe(g));
            if (t.State() != MemoryTable::RowState::Browse)
                t.Cancel();
        }
        FRascunho->Gravar(pis, cofins);
    };
    // While set, header edits, key searches, the screen reaction and the note grid's focus
    // handling are all suspended.
    p.Gravando = [this](bool sim) { FGravando = sim; };
    ExecutarGravacaoCTe(p);
    // The draft reloaded its rows after writing, so the editors and the note grid are brought up
    // to date. ReagirCabecalho returns at once while FGravando is set, so it depends on the flag
    // having been cleared by now.
    ExibirCabecalho();
    ReagirCabecalho();
    if (grdNotas)
        grdNotas->Recarregar();
}

void TfrmCTeCadastro::AtualizarAoAtivarAba() {
    // A failure to refresh the list is shown as a message and goes no further, so the tab still
    // becomes active.
    try {
        SeletorRemetente->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(kListaClientes + platform::db::ErrorText(e));
    }
}

// An open note editor may hold values not yet applied to the draft, so the window refuses to close
// until it is finished.
bool TfrmCTeCadastro::PodeFechar() {
    if (!FEditorNota)
        return true;
    AvisarValidacao(kFecharComNota);
    return false;
}

void TfrmCTeCadastro::closeEvent(QCloseEvent* evento) {
    // The base class sees the event only when closing was accepted.
    if (FechamentoAceito(*evento, PodeFechar()))
        framework::TfrmBasicaCadastroAba::closeEvent(evento);
}

bool TfrmCTeCadastro::FormKeyDown(QKeyEvent& tecla) {
    // An open note editor gets the first say; a key it takes goes no further.
    if (TeclaDoSubEditor(FEditorNota, tecla))
        return true;
    // Inside a list Esc, F12 and Enter belong to the grid and its editors.
    if (!FTeclasAba && (tecla.key() == Qt::Key_Escape || tecla.key() == Qt::Key_F12 ||
                        tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter))
        return false;
    return framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

TfrmCTeNFCadastro* TfrmCTeCadastro::EditorNota() const {
    return FEditorNota.data();
}

// Tells callers which form is in front: the note editor while one is open, otherwise this one.
framework::TfrmBasicaCadastroAba* TfrmCTeCadastro::EditorAtivo() {
    return FEditorNota ? static_cast<framework::TfrmBasicaCadastroAba*>(FEditorNota.data()) : this;
}

void TfrmCTeCadastro::AbrirEditorNota(bool Inclusao) {
    MemoryTable& notas = FRascunho->Grupo(TGrupoEdicaoCTe::geNotas);
    // Only one note editor may be open at a time. Changing needs an existing note, while inserting
    // also works on an empty list.
    if (FEditorNota || !notas.Active() || (!Inclusao && notas.IsEmpty()))
        return;
    FIncluindoNota = Inclusao;
    auto* editor = new TfrmCTeNFCadastro(FPainelNota);
    try {
        // FecharEditorNota disposes of the editor itself, so closing must not delete it as well.
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->Preparar(notas, FCFOP, Inclusao);
        editor->ConfigurarAcoes(
            [this] {
                if (!FEditorNota)
                    return;
                // PostarLinha is passed in so that a note gets its keys and the required-field
                // check. If Aplicar throws, the closing below is not reached and the editor stays
                // open.
                FEditorNota->Aplicar(FRascunho->Grupo(TGrupoEdicaoCTe::geNotas), FIncluindoNota,
                                     [this](MemoryTable& t) { PostarLinha(t); });
                FecharEditorNota();
            },
            [this] { FecharEditorNota(); });
        // Recorded only once the editor is prepared; the catch block uses this to tell how far the
        // opening got.
        FEditorNota = editor;
        // Makes it a plain child of the panel instead of a window of its own. Changing the flags
        // hides a widget, so show() has to come later.
        editor->setWindowFlags(Qt::Widget);
        FPainelNota->layout()->addWidget(editor);
        pnTop->hide();
        pnCorpo->hide();
        pnBotton->hide();
        FPainelNota->show();
        FPainelNota->raise();
        editor->show();
        editor->FocarCampos();
    } catch (...) {
        // Once recorded, the editor is closed the normal way, which also brings the form's panels
        // back; before that nothing was hidden and a plain delete is enough.
        if (FEditorNota)
            FecharEditorNota();
        else
            delete editor;
        throw;
    }
}

void TfrmCTeCadastro::FecharEditorNota() {
    TfrmCTeNFCadastro* editor = FEditorNota;
    // Cleared before anything else, so that code run from here on already finds no note editor
    // open.
    FEditorNota = nullptr;
    if (editor) {
        editor->hide();
        // Deleted later because this may be running inside one of the editor's own actions, whose
        // code must still return.
        editor->deleteLater();
    }
    FPainelNota->hide();
    pnTop->show();
    pnCorpo->show();
    pnBotton->show();
    if (grdNotas) {
        grdNotas->Recarregar();
        // A grid on a page not in view is not given the focus. For a visible one, the focus also
        // makes eventFilter start a pending NF-e row.
        if (grdNotas->isVisible())
            grdNotas->Visao()->setFocus();
    }
}

}  // namespace transport
