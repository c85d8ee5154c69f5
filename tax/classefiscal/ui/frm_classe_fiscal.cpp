/*
 * Builds the editor tab and the listing tab for fiscal classes. The listing owns the connection,
 * the repository and the loaded catalogues, and hands them to each editor it creates. The editor
 * shows a record in its combos and percentage fields, and returns a new record built from the
 * original plus what is on screen. Changing a tax situation reads the screen, applies the matching
 * adjustment, shows the result and updates which fields are enabled. FCarregando must be true
 * while code fills the combos, otherwise their change handlers would treat the filling as user
 * input.
 */
#include "tax/classefiscal/ui/frm_classe_fiscal.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "tax/tipotributacao/ui/frm_tipo_tributacao.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

namespace tax {

using framework::IEditorCadastro;

namespace {

// An empty or non-numeric code gives -1, so it is not mistaken for situation "00", which converts
// to 0.
int Inteiro(const QComboBox* c) {
    bool ok = false;
    const int v = c->currentData().toString().toInt(&ok);
    return ok ? v : -1;
}

bool Em(int v, std::initializer_list<int> lista) {
    for (int x : lista)
        if (x == v)
            return true;
    return false;
}

// A code that is not in the list gives -1 from findData, and qMax turns that into the first entry.
void Selecionar(QComboBox* c, const QString& codigo) {
    c->setCurrentIndex(qMax(0, c->findData(codigo.trimmed())));
}

}  // namespace

// Only builds and connects the controls; the lists stay empty until Abrir receives the catalogues.
TfrmClasseFiscalCadastroAba::TfrmClasseFiscalCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmClasseFiscalCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    auto combo = [this](const char* nome) {
        auto* c = new QComboBox(tbsDados);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    cbNCM = combo("cbNCM");
    cbCFOP = combo("cbCFOP");
    cbUF = combo("cbUF");
    cbICMS = combo("cbICMS");
    cbCSOSN = combo("cbCSOSN");
    cbIPI = combo("cbIPI");
    cbPIS = combo("cbPIS");
    cbCOFINS = combo("cbCOFINS");
    edAliquotaICMS = CriarEditorPercentual(tbsDados, "edAliquotaICMS");
    edBaseICMS = CriarEditorPercentual(tbsDados, "edBaseICMS");
    edAliquotaIPI = CriarEditorPercentual(tbsDados, "edAliquotaIPI");
    edAliquotaPIS = CriarEditorPercentual(tbsDados, "edAliquotaPIS");
    edAliquotaCOFINS = CriarEditorPercentual(tbsDados, "edAliquotaCOFINS");
    edBaseST = CriarEditorPercentual(tbsDados, "edBaseST");
    edAliquotaST = CriarEditorPercentual(tbsDados, "edAliquotaST");
    edMVA = CriarEditorPercentual(tbsDados, "edMVA");
    lbMensagem = new QLabel(tbsDados);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    campos->addRow(QStringLiteral("NCM *"), cbNCM);
    campos->addRow(QStringLiteral("CFOP *"), cbCFOP);
    campos->addRow(QStringLiteral("UF *"), cbUF);
    campos->addRow(QStringLiteral("CST do ICMS *"), cbICMS);
    campos->addRow(QStringLiteral("CSOSN"), cbCSOSN);
    campos->addRow(QStringLiteral("CST do IPI"), cbIPI);
    campos->addRow(QStringLiteral("Alíquota ICMS (%)"), edAliquotaICMS);
    campos->addRow(QStringLiteral("Base ICMS (%)"), edBaseICMS);
    campos->addRow(QStringLiteral("Alíquota IPI (%)"), edAliquotaIPI);
    campos->addRow(QStringLiteral("CST do PIS *"), cbPIS);
    campos->addRow(QStringLiteral("CST da COFINS *"), cbCOFINS);
    campos->addRow(QStringLiteral("Alíquota PIS (%)"), edAliquotaPIS);
    campos->addRow(QStringLiteral("Alíquota COFINS (%)"), edAliquotaCOFINS);
    campos->addRow(QStringLiteral("Base ST (%)"), edBaseST);
    campos->addRow(QStringLiteral("Alíquota ST (%)"), edAliquotaST);
    campos->addRow(QStringLiteral("MVA (%)"), edMVA);
    campos->addRow(lbMensagem);
    for (auto* e : {edAliquotaICMS, edBaseICMS, edAliquotaIPI, edAliquotaPIS, edAliquotaCOFINS,
                    edBaseST, edAliquotaST, edMVA})
        e->setGroupSeparatorShown(true);

    // The direction of the CFOP decides which IPI codes are offered. The current code is noted
    // before the list is rebuilt, and the blank entry is chosen when the new list lacks it: "50"
    // does not survive a change from an exit to an entry CFOP.
    connect(cbCFOP, &QComboBox::currentIndexChanged, this, [this] {
        if (FCarregando)
            return;
        const QString ipi = cbIPI->currentData().toString();
        AtualizarFiltroIPI();
        if (cbIPI->findData(ipi) < 0)
            cbIPI->setCurrentIndex(0);
        AtualizarCampos();
    });
    // ICMS has its own handler because its situation governs five fields, including the three of
    // ST; the other taxes share AjusteChange.
    connect(cbICMS, &QComboBox::currentIndexChanged, this, [this] { CSTICMSChange(); });
    connect(cbIPI, &QComboBox::currentIndexChanged, this,
            [this] { AjusteChange(AjustarIPIClasseFiscal); });
    connect(cbPIS, &QComboBox::currentIndexChanged, this,
            [this] { AjusteChange(AjustarPISClasseFiscal); });
    connect(cbCOFINS, &QComboBox::currentIndexChanged, this,
            [this] { AjusteChange(AjustarCOFINSClasseFiscal); });
}

// Fills the lists first, then selects the record's values, then works out which fields are
// enabled. The order matters, since a selection needs its list already in place.
void TfrmClasseFiscalCadastroAba::Abrir(const TRegistroClasseFiscal& Registro,
                                        const TCatalogosClasseFiscal& Catalogos,
                                        const QString& Regime) {
    // Kept as the basis for Ler, which returns this record with the screen's values laid over it.
    FOriginal = Registro;
    // Regimes "S" and "M" use the CSOSN and not the IPI fields; any other value does the reverse.
    FSimples = Regime.trimmed() == QLatin1String("S") || Regime.trimmed() == QLatin1String("M");
    // Without this, selecting the stored CSTs would run the adjustments and could overwrite rates
    // before the user touched anything.
    FCarregando = true;
    FCFOPs.Clear();
    // The tab keeps its own copy of the CFOPs, so it can refresh them later without altering the
    // catalogues shared through the listing.
    const auto& cfops = Catalogos[catCFOP];
    for (int i = 0; i < cfops.FieldCount(); ++i)
        FCFOPs.AddField(cfops.FieldDef(i));
    FCFOPs.Open();
    for (int r = 0; r < cfops.TotalRecordCount(); ++r) {
        QVariantList v;
        for (int i = 0; i < cfops.FieldCount(); ++i)
            v << cfops.RecordValue(r, i);
        FCFOPs.Append(v);
    }
    PreencherComboCadastro(cbNCM, Catalogos[catNCM], true);
    PreencherComboCadastro(cbCFOP, FCFOPs, true);
    PreencherComboCadastro(cbUF, Catalogos[catUF], true);
    PreencherComboCadastro(cbICMS, Catalogos[catICMS], true);
    PreencherComboCadastro(cbCSOSN, Catalogos[catCSOSN], true);
    PreencherComboCadastro(cbPIS, Catalogos[catPIS], true);
    PreencherComboCadastro(cbCOFINS, Catalogos[catCOFINS], true);
    const auto& ipi = Catalogos[catIPI];
    // Also a private copy, because a filter is set on it according to this tab's CFOP.
    IPIFiltrado.Clear();
    for (int i = 0; i < ipi.FieldCount(); ++i)
        IPIFiltrado.AddField(ipi.FieldDef(i));
    IPIFiltrado.Open();
    for (int r = 0; r < ipi.TotalRecordCount(); ++r)
        IPIFiltrado.Append({ipi.RecordValue(r, ipi.FieldIndex("CODIGO")),
                            ipi.RecordValue(r, ipi.FieldIndex("DESCRICAO"))});
    lbCodigo->setText(Registro.Codigo);
    const TDadosClasseFiscal& d = Registro.ClasseFiscal;
    Selecionar(cbNCM, d.NCM);
    // A stored NCM may be missing from the catalogue, which lists only codes in the IBPT table. It
    // is added as an extra entry so the class still shows its own NCM instead of the first one.
    if (cbNCM->findData(d.NCM.trimmed()) < 0 && !d.NCM.trimmed().isEmpty()) {
        cbNCM->addItem(d.NCM.trimmed(), d.NCM.trimmed());
        Selecionar(cbNCM, d.NCM);
    }
    // CFOP 0 means none chosen; as an empty text it selects the blank entry rather than looking
    // for "0".
    Selecionar(cbCFOP, d.CFOP > 0 ? QString::number(d.CFOP) : QString());
    Selecionar(cbUF, d.UF);
    Selecionar(cbICMS, d.CSTICMS);
    Selecionar(cbCSOSN, d.CSOSN);
    Selecionar(cbPIS, d.CSTPIS);
    Selecionar(cbCOFINS, d.CSTCOFINS);
    Exibir(d);
    // Needs the CFOP already selected, and must come before the IPI selection because it empties
    // and refills that list.
    AtualizarFiltroIPI();
    Selecionar(cbIPI, d.CSTIPI);
    // A record without a code has not been saved yet. Only then may NCM, CFOP and UF be chosen, as
    // the save refuses to change them later.
    const bool nova = Registro.Codigo.trimmed().isEmpty();
    for (auto* c : {cbNCM, cbCFOP, cbUF})
        c->setEnabled(nova);
    FCarregando = false;
    AtualizarCampos();
}

void TfrmClasseFiscalCadastroAba::Exibir(const TDadosClasseFiscal& d) {
    ExibirPercentual(edAliquotaICMS, d.AliquotaICMS);
    ExibirPercentual(edBaseICMS, d.BaseICMS);
    ExibirPercentual(edAliquotaIPI, d.AliquotaIPI);
    ExibirPercentual(edAliquotaPIS, d.AliquotaPIS);
    ExibirPercentual(edAliquotaCOFINS, d.AliquotaCOFINS);
    ExibirPercentual(edBaseST, d.BaseST);
    ExibirPercentual(edAliquotaST, d.AliquotaST);
    ExibirPercentual(edMVA, d.MVA);
}

// Looks up the chosen CFOP's direction, filters the IPI codes by it and rebuilds the combo,
// keeping the current code if it is still offered.
void TfrmClasseFiscalCadastroAba::AtualizarFiltroIPI() {
    // Stays false when no CFOP is chosen or the code is not in the list, so the exit codes are
    // offered in that case.
    FEntrada = false;
    const QString cfop = cbCFOP->currentData().toString();
    for (int r = 0; r < FCFOPs.TotalRecordCount(); ++r)
        if (FCFOPs.RecordValue(r, FCFOPs.FieldIndex("CODIGO")).toString().trimmed() == cfop)
            FEntrada = FCFOPs.RecordValue(r, FCFOPs.FieldIndex("TIPO")).toString().trimmed() ==
                       QLatin1String("E");
    // Entry CFOPs take the IPI codes 00 to 05 and 49, exit CFOPs 50 to 55 and 99; a
    // non-numeric code is always offered.
    const bool entrada = FEntrada;
    IPIFiltrado.SetFilter([entrada](const platform::db::MemoryRow& linha) {
        bool ok = false;
        const int c = linha.Value(QStringLiteral("CODIGO")).toString().trimmed().toInt(&ok);
        if (!ok)
            return true;
        return entrada ? ((c >= 0 && c <= 5) || c == 49) : ((c >= 50 && c <= 55) || c == 99);
    });
    IPIFiltrado.SetFiltered(true);
    // The previous value is restored at the end instead of false, because Abrir calls this in the
    // middle of its own loading and still needs the guard afterwards.
    const bool carregando = FCarregando;
    FCarregando = true;
    const QString atual = cbIPI->currentData().toString();
    cbIPI->clear();
    cbIPI->addItem(QString(), QString());
    for (bool mais = IPIFiltrado.First(); mais && !IPIFiltrado.Eof(); mais = IPIFiltrado.Next()) {
        const QString codigo = IPIFiltrado.Value(QStringLiteral("CODIGO")).toString().trimmed();
        cbIPI->addItem(codigo + " - " + IPIFiltrado.Value(QStringLiteral("DESCRICAO")).toString(),
                       codigo);
    }
    // Clearing the combo lost the selection; the code noted before the rebuild brings it back.
    if (cbIPI->findData(atual) >= 0)
        cbIPI->setCurrentIndex(cbIPI->findData(atual));
    FCarregando = carregando;
}

// Enables only the fields the chosen situations use. Under CST 00 the ICMS rate is open but the
// base is not, because the adjustment fixes it at 100; CST 20 opens both; CST 30 opens only the ST
// fields. An empty situation gives -1, which is in none of the lists, so its fields are closed.
void TfrmClasseFiscalCadastroAba::AtualizarCampos() {
    const int icms = Inteiro(cbICMS);
    edAliquotaICMS->setEnabled(Em(icms, {0, 10, 20, 70, 90}));
    edBaseICMS->setEnabled(Em(icms, {20, 70, 90}));
    for (auto* e : {edBaseST, edAliquotaST, edMVA})
        e->setEnabled(Em(icms, {10, 30, 70, 90}));
    cbCSOSN->setEnabled(FSimples);
    cbIPI->setEnabled(!FSimples);
    // Reads the state set on the line before, so the two must stay in this order: under regimes
    // "S" and "M" the IPI rate is closed whatever the code.
    edAliquotaIPI->setEnabled(cbIPI->isEnabled() && Em(Inteiro(cbIPI), {0, 49, 50, 99}));
    edAliquotaPIS->setEnabled(Em(Inteiro(cbPIS), {1, 2, 50, 99}));
    edAliquotaCOFINS->setEnabled(Em(Inteiro(cbCOFINS), {1, 2, 50, 99}));
}

// Starts from the screen and not from the stored record, so values typed but not yet saved take
// part in the adjustment. Choosing CST 00 with 60 in the base, for example, shows 100.
void TfrmClasseFiscalCadastroAba::CSTICMSChange() {
    if (FCarregando)
        return;
    TDadosClasseFiscal d = Ler().ClasseFiscal;
    AjustarICMSClasseFiscal(d);
    ExibirPercentual(edAliquotaICMS, d.AliquotaICMS);
    ExibirPercentual(edBaseICMS, d.BaseICMS);
    ExibirPercentual(edBaseST, d.BaseST);
    ExibirPercentual(edAliquotaST, d.AliquotaST);
    ExibirPercentual(edMVA, d.MVA);
    AtualizarCampos();
}

// Receives the adjustment of one tax as a function pointer. All three rates are shown again
// whichever one ran; those it did not touch simply return the value just read from the screen.
void TfrmClasseFiscalCadastroAba::AjusteChange(void (*Ajuste)(TDadosClasseFiscal&)) {
    if (FCarregando)
        return;
    TDadosClasseFiscal d = Ler().ClasseFiscal;
    Ajuste(d);
    ExibirPercentual(edAliquotaIPI, d.AliquotaIPI);
    ExibirPercentual(edAliquotaPIS, d.AliquotaPIS);
    ExibirPercentual(edAliquotaCOFINS, d.AliquotaCOFINS);
    AtualizarCampos();
}

// Reloads the CFOPs from the database and keeps the chosen one. The query fills a local table
// before anything on screen changes, so if it fails the old list stays and the message label tells
// the user why.
void TfrmClasseFiscalCadastroAba::AtualizarAoAtivarAba(platform::db::Connection& Conexao) {
    try {
        platform::db::MemoryTable cfops;
        CarregarCFOPsClasseFiscal(Conexao, cfops);
        const QString atual = cbCFOP->currentData().toString();
        // Refilling the combo changes its index, which would otherwise run the CFOP handler
        // against a half-filled list. Both the normal path and the catch release the guard;
        // leaving it set would silence the handlers for good.
        FCarregando = true;
        FCFOPs.Clear();
        for (int i = 0; i < cfops.FieldCount(); ++i)
            FCFOPs.AddField(cfops.FieldDef(i));
        FCFOPs.Open();
        // Read by position, which relies on the CFOP query returning code, description and type in
        // that order.
        for (int r = 0; r < cfops.TotalRecordCount(); ++r)
            FCFOPs.Append(
                {cfops.RecordValue(r, 0), cfops.RecordValue(r, 1), cfops.RecordValue(r, 2)});
        PreencherComboCadastro(cbCFOP, FCFOPs, true);
        Selecionar(cbCFOP, atual);
        FCarregando = false;
        lbMensagem->clear();
    } catch (const std::exception& e) {
        FCarregando = false;
        lbMensagem->setText(QStringLiteral("Não foi possível atualizar a lista de CFOPs. ") +
                            platform::db::ErrorText(e));
    }
}

// Does nothing until a connection has been given to the tab.
void TfrmClasseFiscalCadastroAba::AtualizarAoAtivarAba() {
    if (FConexao)
        AtualizarAoAtivarAba(*FConexao);
}

// Builds the record without changing the tab, so the change handlers can call it as freely as the
// save does.
TRegistroClasseFiscal TfrmClasseFiscalCadastroAba::Ler() const {
    TRegistroClasseFiscal r = FOriginal;
    TDadosClasseFiscal& d = r.ClasseFiscal;
    // For a saved class NCM, CFOP, UF and description come from the original, not from the combos.
    // A CFOP that has left the catalogue is therefore kept and does not turn into 0.
    const bool nova = FOriginal.Codigo.trimmed().isEmpty();
    if (nova) {
        d.NCM = cbNCM->currentData().toString().trimmed();
        d.CFOP = cbCFOP->currentData().toString().toInt();
        d.UF = cbUF->currentData().toString().trimmed();
        r.Descricao = d.NCM;
    }
    // Disabled fields are read like the others, so a CSOSN already stored is returned even when
    // the regime closes its combo.
    d.CSTICMS = cbICMS->currentData().toString().trimmed();
    d.CSOSN = cbCSOSN->currentData().toString().trimmed();
    d.CSTIPI = cbIPI->currentData().toString().trimmed();
    d.CSTPIS = cbPIS->currentData().toString().trimmed();
    d.CSTCOFINS = cbCOFINS->currentData().toString().trimmed();
    d.AliquotaICMS = LerPercentual(edAliquotaICMS);
    d.BaseICMS = LerPercentual(edBaseICMS);
    d.AliquotaIPI = LerPercentual(edAliquotaIPI);
    d.AliquotaPIS = LerPercentual(edAliquotaPIS);
    d.AliquotaCOFINS = LerPercentual(edAliquotaCOFINS);
    d.BaseST = LerPercentual(edBaseST);
    d.AliquotaST = LerPercentual(edAliquotaST);
    d.MVA = LerPercentual(edMVA);
    return r;
}

TfrmClasseFiscalManutencaoAba::TfrmClasseFiscalManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmClasseFiscalManutencaoAba"));
    // The last two columns exist only in the listing select, where the repository adds them as
    // subselects on TBCFOP; an editor does not read them.
    gridDados->DefinirColunas({{"CODIGO", QStringLiteral("Código"), 70},
                               {"DESCRICAO", QStringLiteral("NCM"), 110},
                               {"CFOP", QStringLiteral("CFOP"), 60},
                               {"UF", QStringLiteral("UF"), 40},
                               {"CFOP_TIPO", QStringLiteral("Tipo"), 50},
                               {"CFOP_OPERACAO", QStringLiteral("Operação"), 70}});
}

// Runs before the members are destroyed. The control's callbacks use this object, its connection
// and its catalogues, so it is let go while they still exist.
TfrmClasseFiscalManutencaoAba::~TfrmClasseFiscalManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

// The order follows the dependencies: the connection, the repository that refers to it, the
// control that uses the repository, and last the search over the running control.
void TfrmClasseFiscalManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                          bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    // Built on a reference to the connection, so the connection must live at least as long as the
    // repository.
    auto repositorio = std::make_shared<TRepositorioClasseFiscalRegistro>(*Conexao);
    // The callbacks supply what is specific to fiscal classes: creating an editor, reading it
    // back, the blank record, the prepare, identify and describe hooks, and loading the
    // catalogues. The editor factory uses Catalogos and FRegime as they stand, so the loading must
    // have run before an editor opens. The read-back casts by reference, so an editor of another
    // type raises an exception instead of giving a null pointer.
    auto controle = std::make_unique<framework::TControleCadastroTipado<TRegistroClasseFiscal>>(
        *this, Lista, repositorio, PodeExportar, false,
        [this](const TRegistroClasseFiscal& registro) -> IEditorCadastro* {
            auto* aba = new TfrmClasseFiscalCadastroAba(this);
            aba->DefinirConexao(Conexao.get());
            aba->Abrir(registro, Catalogos, FRegime);
            return aba;
        },
        [](IEditorCadastro& editor) {
            return dynamic_cast<TfrmClasseFiscalCadastroAba&>(editor).Ler();
        },
        NovoRegistroClasseFiscal, PrepararClasseFiscal, IdentificarClasseFiscal,
        DescreverClasseFiscal,
        [this] { CarregarCatalogosClasseFiscal(*Conexao, Catalogos, FRegime); });
    IniciarControleCadastro(std::move(controle));
    using framework::TCampoBusca;
    using framework::TModoBusca;
    // NCM matches on any part of the dotted text, so "22.03" finds "22.03.00.0.0"; CFOP and UF
    // must match in full.
    ConfigurarBusca(QStringLiteral("Buscar por NCM, CFOP ou UF"),
                    {TCampoBusca::Criar("DESCRICAO", QStringLiteral("NCM"), TModoBusca::bmContem,
                                        QString(), true),
                     TCampoBusca::Criar("CFOP", QStringLiteral("CFOP"), TModoBusca::bmInteiroExato,
                                        QStringLiteral("0000"), true),
                     TCampoBusca::Criar("UF", QStringLiteral("UF"), TModoBusca::bmTextoExato,
                                        QString(), true)});
    ReaplicarBusca();
}

TfrmClasseFiscalManutencaoAba* TfrmClasseFiscalManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmClasseFiscalManutencaoAba>(
        AOwner, kMenuClasseFiscal);
}

}  // namespace tax
