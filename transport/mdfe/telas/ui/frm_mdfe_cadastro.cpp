/*
 * Drives the edit tab of a manifest and the trailer editor used with it. The data lives in the
 * cached tables of FEdicao: header editors write to row 0 of the header table as they change,
 * while child groups are shown through memory tables that Espelhar refills from the cached ones.
 * FExibindo is raised while editors are being filled, so that showing a value is not taken for
 * typing. Abrir must set up the connection, the states and FEdicao before anything is shown.
 * Gravar checks for missing data, saves through FEdicao and shows the result again, or locks the
 * tab when the outcome of the commit is unknown.
 */
#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"

#include "platform/base/erro.h"
#include "platform/base/recusa.h"
#include "platform/db/query.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/core/validacao_cadastro_mdfe.h"
#include "transport/mdfe/manifesto/store/consultas_mdfe.h"
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace transport {

using platform::base::ERecusa;
using platform::db::CachedTable;
using G = TGrupoEdicaoMDFe;
namespace txt = textos_cadastro_mdfe;

namespace {

// Null becomes empty text, which keeps an amount not given apart from a zero.
QString TextoMoeda(const QVariant& v) {
    if (v.isNull())
        return {};
    return v.value<platform::base::Currency>().ToString(2);
}

// Text that does not parse gives null, so the column is emptied instead of keeping its former
// amount.
QVariant MoedaDoTexto(const QString& texto) {
    const auto v = platform::base::Currency::Parse(texto);
    return v ? QVariant::fromValue(*v) : QVariant();
}

}  // namespace

// ---- trailer editor ----

void TfrmMDFeReboqueCadastro::Ligar(CachedTable& Reboques, int Linha, const QStringList& UFs) {
    // Only the address and the row index are kept. The table must outlive this editor and the row
    // must keep its position until Descarregar writes back.
    FReboques = &Reboques;
    FLinha = Linha;
    cbUF->clear();
    // The blank item carries null data, so choosing it stores a null state.
    cbUF->addItem(QString(), QVariant());
    for (const QString& uf : UFs)
        cbUF->addItem(uf, uf);
    auto valor = [&](const char* campo) {
        return Reboques.Value(Linha, QString::fromLatin1(campo));
    };
    edINTT->setText(valor("INTT").toString().trimmed());
    edPlaca->setText(valor("PLACA").toString().trimmed());
    edCapacidadeKG->setText(TextoMoeda(valor("CAPKG")));
    edTara->setText(TextoMoeda(valor("TARA")));
    edCapacidadeM3->setText(TextoMoeda(valor("CAPM3")));
    edRenavam->setText(valor("RENAVAN").toString().trimmed());
    const QVariant tipo = valor("ID_TIPO_RODADO");
    cbTipoCarroceria->setCurrentIndex(tipo.isNull() ? -1
                                                    : cbTipoCarroceria->findData(tipo.toInt()));
    // A state not in the list is found at -1, which is raised to 0, the blank item.
    cbUF->setCurrentIndex(std::max(0, cbUF->findData(valor("UF").toString().trimmed())));
}

// The checks come before the first SetValue, so a refusal leaves the row as it was.
void TfrmMDFeReboqueCadastro::Descarregar() {
    if (!FReboques)
        return;
    const TFaltaReboqueMDFe falta = FaltaNoReboque(
        edPlaca->text(), edTara->text(), edCapacidadeKG->text(), cbTipoCarroceria->currentIndex());
    if (falta.Campo != TCampoReboqueMDFe::Nenhum) {
        // The plate is the starting choice; the tests below replace it when another field is the
        // one missing.
        QWidget* campo = edPlaca;
        if (falta.Campo == TCampoReboqueMDFe::Tara)
            campo = edTara;
        else if (falta.Campo == TCampoReboqueMDFe::CapacidadeKG)
            campo = edCapacidadeKG;
        else if (falta.Campo == TCampoReboqueMDFe::TipoCarroceria)
            campo = cbTipoCarroceria;
        campo->setFocus();
        throw ERecusa(falta.Mensagem);
    }
    // Blank text is stored as null, not as an empty string.
    auto texto = [](QLineEdit* e) {
        const QString t = e->text().trimmed();
        return t.isEmpty() ? QVariant() : QVariant(t);
    };
    CachedTable& r = *FReboques;
    r.SetValue(FLinha, QStringLiteral("INTT"), texto(edINTT));
    r.SetValue(FLinha, QStringLiteral("PLACA"), texto(edPlaca));
    r.SetValue(FLinha, QStringLiteral("CAPKG"), MoedaDoTexto(edCapacidadeKG->text()));
    r.SetValue(FLinha, QStringLiteral("TARA"), MoedaDoTexto(edTara->text()));
    r.SetValue(FLinha, QStringLiteral("CAPM3"), MoedaDoTexto(edCapacidadeM3->text()));
    r.SetValue(FLinha, QStringLiteral("RENAVAN"), texto(edRenavam));
    r.SetValue(FLinha, QStringLiteral("ID_TIPO_RODADO"), cbTipoCarroceria->currentData());
    r.SetValue(FLinha, QStringLiteral("UF"), cbUF->currentData());
}

// ---- the edit tab ----

TfrmMDFeCadastro::~TfrmMDFeCadastro() = default;

// ---- binding of the header ----

void TfrmMDFeCadastro::Ligar(QWidget* editor, const QString& campo, TTipoCampo tipo) {
    // The signal is chosen by the class of the widget, but reading and showing go by tipo with
    // static_cast, so the two must agree: Moeda needs a QLineEdit, Marca a QCheckBox. A widget of
    // a class not tested below would be shown but not written back.
    FCampos.append({editor, campo, tipo});
    // A copy, because a reference into FCampos could dangle once a later append moves the list.
    const TCampoLigado c = FCampos.last();
    auto escrever = [this, c] {
        if (!FExibindo && FEdicao)
            EscreverCampo(c);
    };
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        connect(e, &QLineEdit::textChanged, this, escrever);
    else if (auto* d = qobject_cast<platform::ui::TEditorDataHora*>(editor))
        connect(d, &QDateTimeEdit::dateTimeChanged, this, escrever);
    else if (auto* b = qobject_cast<QComboBox*>(editor))
        connect(b, &QComboBox::currentIndexChanged, this, escrever);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(editor))
        connect(m, &QPlainTextEdit::textChanged, this, escrever);
    else if (auto* k = qobject_cast<QCheckBox*>(editor))
        connect(k, &QCheckBox::toggled, this, escrever);
}

// Gives null before Abrir has created FEdicao and while the header table has no row, so callers
// need no check of their own.
QVariant TfrmMDFeCadastro::ValorCabecalho(const QString& campo) const {
    if (!FEdicao)
        return {};
    const CachedTable& c = FEdicao->ObterDados(G::mdCabecalho);
    return c.RowCount() > 0 ? c.Value(0, campo) : QVariant();
}

void TfrmMDFeCadastro::DefinirCabecalho(const QString& campo, const QVariant& valor) {
    CachedTable& c = FEdicao->ObterDados(G::mdCabecalho);
    // Nullness is compared as well as the value, since a null variant of a number type can compare
    // equal to 0. Without that, typing 0 over a null could be dropped as no change.
    const QVariant atual = c.Value(0, campo);
    if (atual.isNull() == valor.isNull() && atual == valor)
        return;
    c.SetValue(0, campo, valor);
}

// Converts the editor's content by Tipo, with blank text, an unreadable amount or an invalid date
// becoming null, and stores it in the header.
void TfrmMDFeCadastro::EscreverCampo(const TCampoLigado& c) {
    QVariant v;
    switch (c.Tipo) {
        case TTipoCampo::Texto: {
            const QString t = static_cast<QLineEdit*>(c.Editor)->text().trimmed();
            v = t.isEmpty() ? QVariant() : QVariant(t);
            break;
        }
        case TTipoCampo::Moeda:
            v = MoedaDoTexto(static_cast<QLineEdit*>(c.Editor)->text());
            break;
        case TTipoCampo::Codigo:
        case TTipoCampo::UF:
            v = static_cast<QComboBox*>(c.Editor)->currentData();
            break;
        case TTipoCampo::DataHora: {
            const QDateTime d = static_cast<platform::ui::TEditorDataHora*>(c.Editor)->DataHora();
            v = d.isValid() ? QVariant(d) : QVariant();
            break;
        }
        case TTipoCampo::Memo: {
            // Not trimmed, unlike Texto: a memo of spaces alone is kept as typed, and only a truly
            // empty one is null.
            const QString t = static_cast<QPlainTextEdit*>(c.Editor)->toPlainText();
            v = t.isEmpty() ? QVariant() : QVariant(t);
            break;
        }
        case TTipoCampo::Marca:
            // Writes S or N, so a null column stays null only until the box is first changed.
            v = static_cast<QCheckBox*>(c.Editor)->isChecked() ? QStringLiteral("S")
                                                               : QStringLiteral("N");
            break;
    }
    DefinirCabecalho(c.Campo, v);
    // Another editor of the same column (the final UF on two pages) follows.
    const bool antes = FExibindo;
    // Without the flag the other editor's change signal would write in turn and come back to this
    // one. The former value is restored afterwards, so a call made during a wider fill does not
    // end that fill's protection.
    FExibindo = true;
    for (const TCampoLigado& outro : FCampos) {
        if (outro.Campo == c.Campo && outro.Editor != c.Editor)
            ExibirCampo(outro);
    }
    FExibindo = antes;
}

void TfrmMDFeCadastro::ExibirCampo(const TCampoLigado& c) {
    const QVariant v = ValorCabecalho(c.Campo);
    switch (c.Tipo) {
        case TTipoCampo::Texto:
            static_cast<QLineEdit*>(c.Editor)->setText(v.toString().trimmed());
            break;
        case TTipoCampo::Moeda:
            static_cast<QLineEdit*>(c.Editor)->setText(TextoMoeda(v));
            break;
        case TTipoCampo::Codigo: {
            auto* b = static_cast<QComboBox*>(c.Editor);
            int indice = -1;
            for (int i = 0; i < b->count(); ++i) {
                const QVariant d = b->itemData(i);
                // toInt turns null into 0, so null has to be matched apart: a null column picks
                // the item with null data, and a 0 picks code 0. With neither in the list the
                // index stays -1.
                if (d.isNull() ? v.isNull() : (!v.isNull() && d.toInt() == v.toInt())) {
                    indice = i;
                    break;
                }
            }
            b->setCurrentIndex(indice);
            break;
        }
        case TTipoCampo::UF: {
            auto* b = static_cast<QComboBox*>(c.Editor);
            // Only a blank column falls back to item 0. A state that is filled in but not listed
            // stays unselected, so the gap can be seen.
            b->setCurrentIndex(b->findData(v.toString().trimmed()));
            if (b->currentIndex() < 0 && v.toString().trimmed().isEmpty())
                b->setCurrentIndex(0);
            break;
        }
        case TTipoCampo::DataHora:
            static_cast<platform::ui::TEditorDataHora*>(c.Editor)->DefinirDataHora(v.toDateTime());
            break;
        case TTipoCampo::Memo:
            static_cast<QPlainTextEdit*>(c.Editor)->setPlainText(v.toString());
            break;
        case TTipoCampo::Marca:
            static_cast<QCheckBox*>(c.Editor)->setChecked(v.toString().trimmed() ==
                                                          QLatin1String("S"));
            break;
    }
}

void TfrmMDFeCadastro::ExibirCabecalho() {
    const bool antes = FExibindo;
    FExibindo = true;
    for (const TCampoLigado& c : FCampos)
        ExibirCampo(c);
    const int numero = ValorCabecalho(QStringLiteral("ID_MDFE")).toInt();
    edNumero->setText(QString::number(numero));
    // Padded to three digits: series 1 shows as 001, and 1000 stays whole.
    edSerie->setText(QStringLiteral("%1").arg(ValorCabecalho(QStringLiteral("ID_SERIE")).toInt(), 3,
                                              10, QLatin1Char('0')));
    lbCodigo->setText(QString::number(numero));
    FExibindo = antes;
    // Called directly because a box set to the state it already has emits no signal, and the owner
    // fields must still follow it.
    ProprietarioMudou();
}

// ---- opening ----

void TfrmMDFeCadastro::Abrir(int Numero, int Serie, const QString& Definicao) {
    // The order matters. CarregarUFs queries through FConexao, and ExibirCabecalho can select a
    // state only once the lists are filled and FEdicao exists.
    FDefinicao = Definicao;
    FConexao = framework::CriarConexaoFireDAC(Definicao);
    CarregarUFs();
    FEdicao = std::make_unique<TEdicaoMDFeFireDAC>(Numero, Serie, Definicao);
    DefinirTitulo(txt::kTitulo, Numero > 0);
    EspelharTodos();
    ExibirCabecalho();
    // With Numero 0 the route list starts at the initial state of the header. It has no blank
    // item, so a state not found falls to the first one listed.
    if (Numero == 0)
        cbUFPercurso->setCurrentIndex(
            std::max(0, cbUFPercurso->findData(
                            ValorCabecalho(QStringLiteral("ID_UF_INICIAL")).toString().trimmed())));
    // These run even if showing the header changed no selection, so the fields that depend on the
    // states match what was loaded.
    UFInicialMudou();
    ProprietarioMudou();
    UFFinalMudou();
    AtualizarBotoes();
}

void TfrmMDFeCadastro::CarregarUFs() {
    FUFs.clear();
    // Disabled until CarregarMunicipios fills them for a state.
    cbMunicipioCarregamento->setEnabled(false);
    cbMunicipioDescarregamento->setEnabled(false);
    platform::db::Query q(*FConexao);
    q.Open(QStringLiteral("select UF_IDUF, UF_CODIBGE, UF_DESCRICAO from TBUF order by UF_IDUF"));
    while (!q.Eof()) {
        FUFs.append(q.Fields(0).AsString().trimmed());
        q.Next();
    }
    q.Close();
    const bool antes = FExibindo;
    // Clearing and filling a combo moves its current index, which would be written to the header
    // if an edition were already open.
    FExibindo = true;
    for (QComboBox* c : {cbUFPercurso, cbUFFinal, cbUFInicial, cbVeiculoUF, cbPropUF}) {
        c->clear();
        // The header states can be emptied through a blank item; the route list offers states
        // only.
        if (c != cbUFPercurso)
            c->addItem(QString(), QVariant());
        for (const QString& uf : FUFs)
            c->addItem(uf, uf);
        // Adding to an empty combo selects its first item, so the selection is taken off again.
        c->setCurrentIndex(-1);
    }
    FExibindo = antes;
}

void TfrmMDFeCadastro::CarregarMunicipios(platform::ui::TComboColunas* lista, const QString& uf) {
    // Each list remembers the state it was filled for. Asking for the same state again returns at
    // once, which saves the query and keeps the municipality already chosen.
    QString& carregada =
        lista == cbMunicipioCarregamento ? FUFMunicipiosCarregamento : FUFMunicipiosDescarregamento;
    if (!FConexao || carregada == uf)
        return;
    lista->Limpar();
    platform::db::Query q(*FConexao);
    q.Open(QStringLiteral("select CID_CODIBGE, CID_DESCRICAO from TBCIDADE where CID_UF = ? order "
                          "by CID_DESCRICAO"),
           {uf});
    while (!q.Eof()) {
        // The IBGE code is the item data, so a municipality can be found by code while its name is
        // shown.
        lista->AdicionarLinha({q.Fields(1).AsString().trimmed()}, q.Fields(0).AsInteger());
        q.Next();
    }
    q.Close();
    lista->setCurrentIndex(-1);
    // Nothing to pick before a state with municipalities is chosen.
    lista->setEnabled(lista->count() > 0);
    carregada = uf;
}

void TfrmMDFeCadastro::UFInicialMudou() {
    edUFCarregamento->setText(cbUFInicial->currentData().toString().trimmed());
}

void TfrmMDFeCadastro::UFFinalMudou() {
    // Read from the header and not from one combo, because more than one editor can hold the final
    // state. An empty state leaves the list untouched.
    const QString uf = ValorCabecalho(QStringLiteral("ID_UF_FINAL")).toString().trimmed();
    if (!uf.isEmpty())
        CarregarMunicipios(cbMunicipioDescarregamento, uf);
}

// Disabling does not clear the fields: what was typed for another owner stays in them and in the
// header.
void TfrmMDFeCadastro::ProprietarioMudou() {
    const bool outro = ckProprietario->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{edPropDocumento, edPropIE, edPropRazao,
                                                      edPropRNTRC, cbPropUF, cbPropTipo})
        w->setEnabled(outro);
}

void TfrmMDFeCadastro::OpcaoDocumentoMudou(QRadioButton* cpf, QLineEdit* editor) {
    // The field is emptied after the mask changes, so a number typed for the other kind of
    // document is not left cut to the new mask.
    editor->setInputMask(MascaraDocumentoMDFe(cpf->isChecked()));
    editor->clear();
}

// ---- child groups ----

platform::db::MemoryTable& TfrmMDFeCadastro::Linhas(TGrupoEdicaoMDFe Grupo) {
    // The enum value is the index, here and in FGradeDe, so reordering the groups changes which
    // table and grid belong together.
    return FGrades[static_cast<int>(Grupo)];
}

// Rebuilds the shown table from the cached one, row r for row r. LinhaAtual relies on that match
// to turn a grid position into a cached row.
void TfrmMDFeCadastro::Espelhar(TGrupoEdicaoMDFe Grupo) {
    platform::db::MemoryTable& m = Linhas(Grupo);
    // Taken before CopyFrom replaces the rows, to go back to the same place afterwards.
    const int atual = m.RecNo();
    const CachedTable& t = FEdicao->ObterDados(Grupo);
    QVector<platform::db::MemoryField> campos;
    for (int i = 0; i < m.FieldCount(); ++i)
        campos.append(m.FieldDef(i));
    QVector<QVector<QVariant>> linhas;
    for (int r = 0; r < t.RowCount(); ++r) {
        QVector<QVariant> l;
        for (const platform::db::MemoryField& f : campos) {
            // A column shown in the grid but absent from the cached table comes out as empty text.
            const QVariant v =
                t.Fields().contains(f.name, Qt::CaseInsensitive) ? t.Value(r, f.name) : QVariant();
            // The copy holds display text only, VALOR with two decimals, so changes must be made
            // in the cached table and then mirrored.
            l.append(f.name == QLatin1String("VALOR") ? QVariant(TextoMoeda(v))
                                                      : QVariant(v.toString().trimmed()));
        }
        linhas.append(l);
    }
    m.CopyFrom(campos, linhas);
    m.Open();
    if (m.RecordCount() > 0)
        m.MoveTo(std::clamp(atual, 0, m.RecordCount() - 1));
    if (platform::ui::TGradeDados* g = FGradeDe[static_cast<int>(Grupo)])
        g->Recarregar();
    AtualizarBotoes();
}

void TfrmMDFeCadastro::EspelharTodos() {
    // Group 0 is left out; the header is shown by ExibirCabecalho, not by a grid.
    for (int g = 1; g < kGruposEdicaoMDFe; ++g)
        Espelhar(static_cast<G>(g));
}

// Returns -1 when there is no row to act on. The count is checked against the cached table because
// the copy can lag behind: EspelharTodos refreshes the buttons after each group, while later
// groups still hold their old rows.
int TfrmMDFeCadastro::LinhaAtual(TGrupoEdicaoMDFe Grupo) {
    const platform::db::MemoryTable& m = Linhas(Grupo);
    if (!FEdicao || !m.Active() || m.RecNo() < 0 ||
        m.RecNo() >= FEdicao->ObterDados(Grupo).RowCount())
        return -1;
    return m.RecNo();
}

void TfrmMDFeCadastro::AtualizarBotoes() {
    // The buttons that act on the current row of their group.
    const std::pair<QPushButton*, G> botoes[] = {{btExcluirCarregamento, G::mdCarregamento},
                                                 {btExcluirPercurso, G::mdPercurso},
                                                 {btExcluirDescarregamento, G::mdDescarregamento},
                                                 {btExcluirCondutor, G::mdCondutores},
                                                 {btExcluirContratante, G::mdContratantes},
                                                 {btExcluirLacre, G::mdLacres},
                                                 {btExcluirAutorizado, G::mdAutorizados},
                                                 {btExcluirCIOT, G::mdCIOT},
                                                 {btExcluirReboque, G::mdReboques},
                                                 {btAlterarReboque, G::mdReboques},
                                                 {btExcluirPedagio, G::mdPedagios},
                                                 {btAlterarPedagio, G::mdPedagios}};
    for (const auto& [botao, grupo] : botoes)
        botao->setEnabled(LinhaAtual(grupo) >= 0);
}

void TfrmMDFeCadastro::ExcluirAtual(TGrupoEdicaoMDFe Grupo) {
    const int linha = LinhaAtual(Grupo);
    if (linha < 0 || FBloqueada)
        return;
    // The cached row goes first and the copy is rebuilt from it, so both have the same rows again
    // before the buttons are refreshed.
    FEdicao->ObterDados(Grupo).DeleteRow(linha);
    Espelhar(Grupo);
}

// ---- sub-editors ----

void TfrmMDFeCadastro::MostrarSubEditor(framework::TfrmBasicaCadastroAba* editor) {
    // The editor must survive its own close, since FecharSubEditor is what disposes of it.
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    // Makes it a plain child inside the tab instead of a window. Changing the flags hides a
    // widget, so show has to come later.
    editor->setWindowFlags(Qt::Widget);
    // The panels are hidden, not destroyed, so the tab comes back with its contents when the
    // sub-editor ends.
    pnTop->hide();
    pnCorpo->hide();
    pnBotton->hide();
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout()))
        raiz->addWidget(editor, 1);
    editor->show();
    editor->FocarCampos();
}

void TfrmMDFeCadastro::FecharSubEditor(framework::TfrmBasicaCadastroAba* editor) {
    if (!editor)
        return;
    editor->hide();
    // Deletion waits for the event loop, because the call may come from a signal of the editor
    // itself.
    editor->deleteLater();
    pnTop->show();
    pnCorpo->show();
    pnBotton->show();
    FocarCampos();
}

framework::TfrmBasicaCadastroAba* TfrmMDFeCadastro::EditorAtivo() {
    if (FEditorValePedagio)
        return FEditorValePedagio;
    return this;
}

// An open sub-editor stops the tab from closing. The notice goes to that editor, as the tab's own
// panels are hidden behind it.
bool TfrmMDFeCadastro::CloseQuery() {
    if (FEditorValePedagio) {
        FEditorValePedagio->AvisarValidacao(txt::kFecharComValePedagio);
        return false;
    }
    if (FEditorReboque) {
        FEditorReboque->AvisarValidacao(txt::kFecharComReboque);
        return false;
    }
    return true;
}

void TfrmMDFeCadastro::closeEvent(QCloseEvent* evento) {
    // The base handler runs only when the close is accepted; otherwise the tab stays open.
    if (FechamentoAceito(*evento, CloseQuery()))
        framework::TfrmBasicaCadastroAba::closeEvent(evento);
}

bool TfrmMDFeCadastro::FormKeyDown(QKeyEvent& tecla) {
    // While a sub-editor is shown it takes the tab's keys: F12 saves it, Esc cancels it.
    framework::TfrmBasicaCadastroAba* editor =
        FEditorValePedagio ? static_cast<framework::TfrmBasicaCadastroAba*>(FEditorValePedagio)
                           : FEditorReboque;
    // The sub-editor is asked first and only a key it does not take reaches the tab. With none
    // open, editor is null.
    return TeclaDoSubEditor(editor, tecla) || framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

// ---- saving and locking ----

void TfrmMDFeCadastro::Gravar() {
    // Gathers what is missing, refuses with all of it at once, then saves and shows the tables
    // again.
    if (!FEdicao)
        return;
    if (FBloqueada)
        throw ERecusa(txt::kBloqueio);
    // The header's required fields, each missing while empty.
    using F = TFaltasGravacaoMDFe;
    // Ties each flag to its header column, so another required header field needs its flag and one
    // more pair here.
    static const std::pair<bool F::*, const char*> kObrigatorios[] = {
        {&F::UFDescarregamento, "ID_UF_FINAL"}, {&F::TipoCarroceria, "VEICULO_TIPO_CARROCERIA"},
        {&F::Placa, "VEICULO_PLACA"},           {&F::Tara, "VEICULO_TARA"},
        {&F::UFVeiculo, "VEICULO_UF"},          {&F::TipoRodado, "VEICULO_TIPO_RODADO"},
    };
    auto semLinhas = [this](G g) { return FEdicao->ObterDados(g).RowCount() == 0; };
    F f;
    f.LocalCarregamento = semLinhas(G::mdCarregamento);
    f.LocalDescarregamento = semLinhas(G::mdDescarregamento);
    for (const auto& [falta, campo] : kObrigatorios) {
        // Empty is a null or a blank text; a tare of 0 is not empty.
        const QVariant v = ValorCabecalho(QString::fromLatin1(campo));
        f.*falta =
            v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
    }
    f.Condutor = semLinhas(G::mdCondutores);
    // CIOT data typed but not yet added to its group is reported too, as it would not be part of
    // the save. The document is normalised first, since the separators of an input mask alone
    // would look like typed text.
    const bool ciotDigitado = !edCIOT->text().trimmed().isEmpty() ||
                              !NormalizarDocumentoCIOT(edCIOTDocumento->text()).isEmpty();
    const QStringList pendencias = PendenciasCadastroMDFe(f, ciotDigitado);
    if (!pendencias.isEmpty())
        throw ERecusa(pendencias.join(QStringLiteral("\r\n")));
    try {
        FEdicao->Gravar();
    } catch (...) {
        // Only an unknown commit outcome locks the tab, since saving again could repeat work
        // already stored. After other failures it stays editable. The bare throw passes on the
        // original exception either way.
        if (FEdicao->ConfirmacaoIndeterminada())
            Bloquear();
        throw;
    }
    FTemGravacaoConfirmada = true;
    // Brings the grids and header editors in line with what the tables hold after the save.
    EspelharTodos();
    ExibirCabecalho();
}

void TfrmMDFeCadastro::AvisarValidacao(const QString& Mensagem) {
    framework::TfrmBasicaCadastroAba::AvisarValidacao(Mensagem);
    // While locked, the lock notice is shown after any validation message, so that message does
    // not hide it.
    if (FBloqueada)
        ExibirMensagem(txt::kBloqueio);
}

void TfrmMDFeCadastro::Bloquear() {
    // Gravar and ExcluirAtual test this flag themselves, so the lock does not rest on the disabled
    // widgets alone.
    FBloqueada = true;
    pnCorpo->setEnabled(false);
    btConfirma->setEnabled(false);
    ExibirMensagem(txt::kBloqueio);
}

void TfrmMDFeCadastro::Executar(const std::function<void()>& comando) {
    ExecutarNaAba(*this, comando);
}

}  // namespace transport
