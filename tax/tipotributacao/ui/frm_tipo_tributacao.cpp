/*
 * Builds the tax type screens: a list tab and a register tab that edits one record. The list tab
 * owns the connection and the lookup tables, and gives its control callbacks that open a register
 * tab for a record, read the edited record back and load the lookups. In the register tab, the
 * situation and CST B combos decide whether the ICMS and base editors are open and which value
 * they take when closed. The free functions fill combos and convert percentages between editors
 * and Currency.
 */
#include "tax/tipotributacao/ui/frm_tipo_tributacao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "tax/tipotributacao/store/repositorio_tipo_tributacao.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace tax {

using framework::IEditorCadastro;

void PreencherComboCadastro(QComboBox* Combo, const platform::db::MemoryTable& Tabela, bool Vazio) {
    Combo->clear();
    if (Vazio)
        Combo->addItem(QString(), QString());
    for (int i = 0; i < Tabela.TotalRecordCount(); ++i) {
        // The code is trimmed because findData matches the item data as a whole: a padded "20 "
        // would not be found when looking for "20".
        const QString codigo =
            Tabela.RecordValue(i, Tabela.FieldIndex("CODIGO")).toString().trimmed();
        const QString descricao = Tabela.RecordValue(i, Tabela.FieldIndex("DESCRICAO")).toString();
        Combo->addItem(codigo + " - " + descricao, codigo);
    }
}

void SelecionarCodigoCombo(QComboBox* Combo, const QString& Codigo) {
    if (!Codigo.isEmpty() && Combo->findData(Codigo) < 0)
        Combo->addItem(Codigo, Codigo);
    // findData gives -1 for a missing code, and qMax turns that into the first item. Only an empty
    // code can still be missing here, since any other was added above.
    Combo->setCurrentIndex(qMax(0, Combo->findData(Codigo)));
}

// Both editors are returned through the reference parameters and belong to Pai, which deletes
// them.
void CriarCodigoDescricao(QWidget* Pai, int LimiteDescricao, QLineEdit*& Codigo,
                          QLineEdit*& Descricao) {
    Codigo = new QLineEdit(Pai);
    Codigo->setObjectName(QStringLiteral("edCodigo"));
    Codigo->setEnabled(false);
    Codigo->setFixedWidth(80);
    Descricao = new QLineEdit(Pai);
    Descricao->setObjectName(QStringLiteral("edDescricao"));
    Descricao->setMaxLength(LimiteDescricao);
}

QDoubleSpinBox* CriarEditorPercentual(QWidget* Pai, const char* Nome) {
    auto* e = new QDoubleSpinBox(Pai);
    e->setObjectName(QString::fromLatin1(Nome));
    e->setDecimals(2);
    // The spin box clamps whatever it is given to this range, so a stored value outside it would
    // be shown, and read back, as the nearest limit.
    e->setRange(-999999.99, 999999.99);
    e->setFixedWidth(120);
    return e;
}

Currency LerPercentual(const QDoubleSpinBox* Editor) {
    // Rounds to hundredths first, then scales to raw units of a ten-thousandth. An editor showing
    // 0.29 gives 28.999999999999996 when multiplied by 100; rounding makes it 29 and the raw value
    // 2900, where truncation would give 2800.
    return Currency::FromRaw(qRound64(Editor->value() * 100) * 100);
}

void ExibirPercentual(QDoubleSpinBox* Editor, Currency Valor) {
    Editor->setValue(Valor.ToDouble());
}

TfrmTipoTributacaoCadastroAba::TfrmTipoTributacaoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmTipoTributacaoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    CriarCodigoDescricao(tbsDados, kLimiteDescricaoTipoTributacao, edCodigo, edDescricao);
    cbSituacao = new QComboBox(tbsDados);
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbCSTA = new QComboBox(tbsDados);
    cbCSTA->setObjectName(QStringLiteral("cbCSTA"));
    cbCSTB = new QComboBox(tbsDados);
    cbCSTB->setObjectName(QStringLiteral("cbCSTB"));
    edICME = CriarEditorPercentual(tbsDados, "edICME");
    edICMS = CriarEditorPercentual(tbsDados, "edICMS");
    edBaseCalculo = CriarEditorPercentual(tbsDados, "edBaseCalculo");
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QString::fromUtf8("Situação tributária"), cbSituacao);
    campos->addRow(QStringLiteral("CST A"), cbCSTA);
    campos->addRow(QStringLiteral("CST B"), cbCSTB);
    campos->addRow(QStringLiteral("ICME"), edICME);
    campos->addRow(QStringLiteral("ICMS"), edICMS);
    campos->addRow(QString::fromUtf8("Base de cálculo"), edBaseCalculo);
    // Connected once all the editors exist, because the two handlers write to edICMS and
    // edBaseCalculo.
    connect(cbSituacao, &QComboBox::currentIndexChanged, this, [this] { AtualizarICMS(); });
    connect(cbCSTB, &QComboBox::currentIndexChanged, this, [this] { AtualizarBaseCalculo(); });
}

void TfrmTipoTributacaoCadastroAba::Abrir(const TRegistroTipoTributacao& Registro,
                                          const platform::db::MemoryTable& Situacoes,
                                          const platform::db::MemoryTable& Tributacoes,
                                          const platform::db::MemoryTable& Origens) {
    FTributa.clear();
    // When the lookup has no CLASSIFICACAO column, each situation is stored with an empty text,
    // which AtualizarICMS treats as not taxing, so ICMS stays closed.
    const int classificacao = Situacoes.FieldIndex("CLASSIFICACAO");
    for (int i = 0; i < Situacoes.TotalRecordCount(); ++i)
        FTributa.insert(
            Situacoes.RecordValue(i, Situacoes.FieldIndex("CODIGO")).toString().trimmed(),
            classificacao < 0 ? QString()
                              : Situacoes.RecordValue(i, classificacao).toString().trimmed());
    // Clearing and filling a combo changes its current index, which would run the handlers on
    // half-loaded data. The blockers last until the method returns, so the selections below do not
    // run them either.
    const QSignalBlocker b1(cbSituacao), b2(cbCSTB);
    PreencherComboCadastro(cbSituacao, Situacoes, true);
    PreencherComboCadastro(cbCSTA, Origens, true);
    PreencherComboCadastro(cbCSTB, Tributacoes, true);
    const TDadosTipoTributacao& t = Registro.TipoTributacao;
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    cbSituacao->setCurrentIndex(qMax(0, cbSituacao->findData(t.Situacao)));
    // The item data is text, so the integer is looked up in its plain decimal form: 0 matches an
    // item coded "0", not one coded "00".
    cbCSTA->setCurrentIndex(qMax(0, cbCSTA->findData(QString::number(t.CSTA))));
    cbCSTB->setCurrentIndex(qMax(0, cbCSTB->findData(t.CSTB)));
    ExibirPercentual(edICME, t.ICME);
    ExibirPercentual(edICMS, t.ICMS);
    ExibirPercentual(edBaseCalculo, t.BaseCalculo);
    // Called by hand because the signals are blocked, and after the stored values are shown, since
    // a closed field must replace its value: a record with ICMS 18 under a situation that does not
    // tax opens showing 0.
    AtualizarICMS();
    AtualizarBaseCalculo();
}

void TfrmTipoTributacaoCadastroAba::AtualizarICMS() {
    // An empty or unknown situation yields an empty text from the map, so it counts as not taxing.
    // Only an exact "S" opens the field.
    const bool tributa = FTributa.value(cbSituacao->currentData().toString()) == QLatin1String("S");
    edICMS->setEnabled(tributa);
    if (!tributa)
        edICMS->setValue(0);
}

void TfrmTipoTributacaoCadastroAba::AtualizarBaseCalculo() {
    // Without a reduced base the editor is closed at 100, the whole base. Moving from CST B 20
    // with a base of 60 to a code without reduction sets 100, and going back to 20 leaves 100, as
    // the 60 is not kept.
    const bool reduz = CSTBComBaseReduzida(cbCSTB->currentData().toString());
    edBaseCalculo->setEnabled(reduz);
    if (!reduz)
        edBaseCalculo->setValue(100);
}

// Collects the editors as they stand, without validating them; ValidarTipoTributacao is handed to
// the control separately. Disabled fields are read too, so the 0 or 100 forced on them ends up in
// the record.
TRegistroTipoTributacao TfrmTipoTributacaoCadastroAba::Ler() const {
    TRegistroTipoTributacao r;
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    TDadosTipoTributacao& t = r.TipoTributacao;
    t.Situacao = cbSituacao->currentData().toString();
    t.CSTB = cbCSTB->currentData().toString();
    // The empty first item converts to 0, so an unselected CST A reads the same as code 0.
    t.CSTA = cbCSTA->currentData().toString().toInt();
    t.ICME = LerPercentual(edICME);
    t.ICMS = LerPercentual(edICMS);
    t.BaseCalculo = LerPercentual(edBaseCalculo);
    return r;
}

TfrmTipoTributacaoManutencaoAba::TfrmTipoTributacaoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmTipoTributacaoManutencaoAba"));
    // The percentage columns use the _TEXTO suffix that AdicionarTextosPercentuais appends to the
    // numeric field names, so the names here must follow that rule.
    gridDados->DefinirColunas(
        {{"CODIGO", QString::fromUtf8("Código"), 70},
         {"DESCRICAO", QString::fromUtf8("Descrição"), 300},
         {"SITUACAO_NOME", QString::fromUtf8("Situação tributária"), 180},
         {"TPT_IDCSTA", QStringLiteral("CST A"), 60},
         {"TPT_IDCSTB", QStringLiteral("CST B"), 60},
         {"TPT_ICME_TEXTO", QStringLiteral("ICME"), 70},
         {"TPT_ICMS_TEXTO", QStringLiteral("ICMS"), 70},
         {"TPT_BASECALCULO_TEXTO", QString::fromUtf8("Base de cálculo"), 110}});
}

TfrmTipoTributacaoManutencaoAba::~TfrmTipoTributacaoManutencaoAba() {
    // Done in the destructor body, while the connection and lookup tables still exist. The
    // control's callbacks use them, and these members are destroyed before the base class part.
    AdotarControleCadastro(nullptr);
}

void TfrmTipoTributacaoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                            bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Opened before the repository, which is built on this connection.
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioTipoTributacaoRegistro>(*Conexao);
    auto controle = std::make_unique<framework::TControleCadastroTipado<TRegistroTipoTributacao>>(
        *this, Lista, repositorio, PodeExportar, false,
        [this](const TRegistroTipoTributacao& registro) -> IEditorCadastro* {
            auto* aba = new TfrmTipoTributacaoCadastroAba(this);
            // The lookups must already have been loaded by the last callback passed below; with
            // empty tables the combos would offer only their blank item.
            aba->Abrir(registro, Situacoes, Tributacoes, Origens);
            return aba;
        },
        [](IEditorCadastro& editor) {
            // The reference form of dynamic_cast throws std::bad_cast if the editor is of another
            // class, so this control must only be given tabs created by the callback above.
            return dynamic_cast<TfrmTipoTributacaoCadastroAba&>(editor).Ler();
        },
        NovoRegistroTipoTributacao, ValidarTipoTributacao, IdentificarTipoTributacao,
        DescreverTipoTributacao,
        [this] { CarregarTabelasTipoTributacao(*Conexao, Situacoes, Origens, Tributacoes); });
    IniciarControleCadastro(std::move(controle));
}

TfrmTipoTributacaoManutencaoAba* TfrmTipoTributacaoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmTipoTributacaoManutencaoAba>(
        AOwner, kMenuTipoTributacao);
}

}  // namespace tax
