/*
 * Lets the user list and edit the PIS or COFINS settings. The list window owns the connection, the
 * CST types and the natures of revenue, and gives a controller the functions to open an editor,
 * read it back, validate and reload. The editor tab receives the lists, copies the natures and
 * narrows that copy whenever the CST changes. Saving runs the other way: the tab's Ler builds a
 * record, which goes through ValidarTabelaPisCofins and the repository. The tax has to be set
 * before the window is opened, because repository and CST list depend on it.
 */
#include "tax/tabelapiscofins/ui/frm_tabela_pis_cofins.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "tax/tabelapiscofins/store/repositorio_tabela_pis_cofins.h"
#include "tax/tipotributacao/ui/frm_tipo_tributacao.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace tax {

TfrmTabelaPisCofinsCadastroAba::TfrmTabelaPisCofinsCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmTabelaPisCofinsCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    CriarCodigoDescricao(tbsDados, kLimiteDescricaoTabela, edCodigo, edDescricao);
    cbCST = new QComboBox(tbsDados);
    cbCST->setObjectName(QStringLiteral("cbCST"));
    lbNatureza = new QLabel(QStringLiteral("Natureza da receita"), tbsDados);
    cbNatureza = new QComboBox(tbsDados);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    edBaseCalculo = CriarEditorPercentual(tbsDados, "edBaseCalculo");
    edAliquota = CriarEditorPercentual(tbsDados, "edAliquota");
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("CST"), cbCST);
    campos->addRow(lbNatureza, cbNatureza);
    campos->addRow(QString::fromUtf8("Base de cálculo (%)"), edBaseCalculo);
    campos->addRow(QString::fromUtf8("Alíquota (%)"), edAliquota);
    // Connected once all the widgets exist, since the handler changes the label and the nature
    // combo box.
    connect(cbCST, &QComboBox::currentIndexChanged, this, [this] { CSTAlterado(); });
}

// Fills the tab in a fixed order: the copy of the natures, then the CST, then the list filtered by
// it, and last the saved nature.
void TfrmTabelaPisCofinsCadastroAba::Abrir(const TRegistroTabelaPisCofins& Registro,
                                           const platform::db::MemoryTable& TiposCST,
                                           const platform::db::MemoryTable& Naturezas) {
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    ExibirPercentual(edBaseCalculo, Registro.BaseCalculo);
    ExibirPercentual(edAliquota, Registro.Valor);
    // Each tab filters its own copy, so two open editors with different CSTs do not disturb each
    // other or the window's list. Clearing first keeps a second call from adding the fields and
    // rows twice.
    NaturezasFiltradas.Clear();
    for (const char* nome : {"CODIGO", "DESCRICAO", "OBSERVACAO", "CLASSIFICACAO"}) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(nome);
        NaturezasFiltradas.AddField(f);
    }
    NaturezasFiltradas.Open();
    for (int i = 0; i < Naturezas.TotalRecordCount(); ++i) {
        QVariantList linha;
        // Values are appended by position, so the names must come in the same order as the fields
        // added above.
        for (const char* nome : {"CODIGO", "DESCRICAO", "OBSERVACAO", "CLASSIFICACAO"}) {
            const int c = Naturezas.FieldIndex(QString::fromLatin1(nome));
            // A column the source lacks becomes a null value, which keeps the later ones in their
            // places.
            linha << (c < 0 ? QVariant() : Naturezas.RecordValue(i, c));
        }
        NaturezasFiltradas.Append(linha);
    }
    {
        // Filling the combo box changes its index and would run CSTAlterado for passing
        // selections; the signals stay blocked until the record's CST is selected.
        const QSignalBlocker bloqueio(cbCST);
        PreencherComboCadastro(cbCST, TiposCST, true);
        SelecionarCodigoCombo(cbCST, Registro.Observacao.trimmed());
    }
    // Called by hand because the signal was blocked, and also needed when the selection ends up
    // where it began.
    CSTAlterado();
    // Must follow CSTAlterado, which rebuilds the combo box and selects the blank entry. A saved
    // nature that the CST's list does not contain is not found, and the blank entry stays
    // selected.
    if (Registro.NaturezaReceita > 0) {
        const int i = cbNatureza->findData(Registro.NaturezaReceita);
        if (i >= 0)
            cbNatureza->setCurrentIndex(i);
    }
}

void TfrmTabelaPisCofinsCadastroAba::CSTAlterado() {
    // FCST is the filter's input, so it is set before FiltrarNatureza runs.
    FCST = cbCST->currentData().toString().trimmed();
    const bool usa = CSTUsaNaturezaReceita(FCST);
    cbNatureza->setEnabled(usa);
    lbNatureza->setText(usa ? QStringLiteral("Natureza da receita *")
                            : QStringLiteral("Natureza da receita"));
    FiltrarNatureza();
}

void TfrmTabelaPisCofinsCadastroAba::FiltrarNatureza() {
    const bool usa = CSTUsaNaturezaReceita(FCST);
    // The filter captures copies and not the tab, so it keeps testing the CST it was made for
    // until the next one replaces it.
    const QString cst = FCST;
    NaturezasFiltradas.SetFilter([usa, cst](const platform::db::MemoryRow& linha) {
        // The usa test matters for an empty CST too: contains() is true for an empty string and
        // would let all natures through. With "04", a nature listing "04,06" stays and one listing
        // "02" goes.
        return usa && linha.Value("OBSERVACAO").toString().contains(cst);
    });
    NaturezasFiltradas.SetFiltered(true);
    NaturezasFiltradas.Refresh();
    cbNatureza->clear();
    // The blank entry carries 0, the value for no nature, so a CST that needs one is refused until
    // the user picks another entry.
    cbNatureza->addItem(QString(), 0);
    for (int i = 0; i < NaturezasFiltradas.RecordCount(); ++i) {
        NaturezasFiltradas.MoveTo(i);
        cbNatureza->addItem(NaturezasFiltradas.Value("CLASSIFICACAO").toString().trimmed() + " - " +
                                NaturezasFiltradas.Value("DESCRICAO").toString(),
                            NaturezasFiltradas.Value("CODIGO").toInt());
    }
    // Any change of CST thus drops the chosen nature, even if the new CST would allow it as well.
    cbNatureza->setCurrentIndex(0);
}

TRegistroTabelaPisCofins TfrmTabelaPisCofinsCadastroAba::Ler() const {
    TRegistroTabelaPisCofins r;
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    r.Observacao = cbCST->currentData().toString().trimmed();
    // Forced to 0 for a CST that uses no nature, so the validator's rule against a needless nature
    // is met whatever the combo box holds.
    r.NaturezaReceita = CSTUsaNaturezaReceita(r.Observacao) ? cbNatureza->currentData().toInt() : 0;
    r.BaseCalculo = LerPercentual(edBaseCalculo);
    r.Valor = LerPercentual(edAliquota);
    return r;
}

TfrmTabelaPisCofinsManutencaoAba::TfrmTabelaPisCofinsManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmTabelaPisCofinsManutencaoAba"));
    // The two _TEXTO columns are the percentages as text, prepared by the repository's Carregar;
    // the nature is shown by its ID.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 70},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 320},
                               {"OBSERVACAO", QStringLiteral("CST"), 60},
                               {"PC_BC_TEXTO", QString::fromUtf8("Base de cálculo (%)"), 130},
                               {"VALOR_TEXTO", QString::fromUtf8("Alíquota (%)"), 100},
                               {"ID_NATUREZA", QStringLiteral("Natureza da receita"), 130}});
}

TfrmTabelaPisCofinsManutencaoAba::~TfrmTabelaPisCofinsManutencaoAba() {
    // Members of this class are destroyed before the base class. The controller's functions and
    // repository refer to Conexao and the two lists, so the base is made to let go of it while
    // they still exist.
    AdotarControleCadastro(nullptr);
}

void TfrmTabelaPisCofinsManutencaoAba::Abrir(TTributoPisCofins Tributo,
                                             framework::TPermissoesCadastroSimples Permissoes,
                                             bool PodeExportar) {
    // Stored before the other overload runs, which reads it for the repository and the CST types.
    // Called directly, that overload uses the tax already set, PIS by default.
    FTributo = Tributo;
    Abrir(Permissoes, PodeExportar);
}

void TfrmTabelaPisCofinsManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                             bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Created before the repository, which works on this same connection.
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioTabelaPisCofinsRegistro>(*Conexao, FTributo);
    auto controle = std::make_unique<framework::TControleCadastroTipado<TRegistroTabelaPisCofins>>(
        *this, Lista, repositorio, PodeExportar, false,
        [this](const TRegistroTabelaPisCofins& registro) -> framework::IEditorCadastro* {
            auto* aba = new TfrmTabelaPisCofinsCadastroAba(this);
            // Reads the two lists as the loading function below last filled them, so that has to
            // run before an editor opens.
            aba->Abrir(registro, TiposCST, Naturezas);
            return aba;
        },
        [](framework::IEditorCadastro& editor) {
            // The cast is to a reference: an editor of another type raises std::bad_cast instead
            // of giving a null pointer.
            return dynamic_cast<TfrmTabelaPisCofinsCadastroAba&>(editor).Ler();
        },
        NovoRegistroTabelaPisCofins, ValidarTabelaPisCofins, IdentificarTabelaPisCofins,
        DescreverTabelaPisCofins,
        [this] {
            using framework::ConfiguracaoDaDefinicaoCadastro;
            // The CST types come from the table of the window's tax, the natures from one table
            // that serves both.
            framework::CarregarIdentificacoesCadastro(
                *Conexao, ConfiguracaoDaDefinicaoCadastro(DefinicaoTiposCSTPisCofins(FTributo)),
                TiposCST);
            framework::CarregarIdentificacoesCadastro(
                *Conexao, ConfiguracaoDaDefinicaoCadastro(DefinicaoNaturezasReceita()), Naturezas);
        });
    IniciarControleCadastro(std::move(controle));
    ConfigurarBusca(QString(), {});
}

TfrmTabelaPisCofinsManutencaoAba* TfrmTabelaPisCofinsManutencaoAba::AbrirPeloMenu(
    QWidget* AOwner, const QString& Menu, TTributoPisCofins Tributo) {
    framework::TPermissoesCadastroSimples permissoes;
    bool podeExportar = false;
    // Checked first, so a user without rights is not asked about open tabs. The null result covers
    // this case as well as the choice to use an open tab.
    if (!framework::PermissoesMenuUsuario(Menu, permissoes, podeExportar))
        return nullptr;
    // Only an open window of the same tax is offered.
    if (!framework::PodeAbrirNovaAbaFocando(staticMetaObject, [Tributo](QWidget* aba) {
            // PIS and COFINS windows are of the same class, so the class alone cannot tell them
            // apart and the tax has to be compared.
            auto* j = qobject_cast<TfrmTabelaPisCofinsManutencaoAba*>(aba);
            return j && j->Tributo() == Tributo;
        }))
        return nullptr;
    auto* janela = new TfrmTabelaPisCofinsManutencaoAba(AOwner);
    // Opening connects to the database and may throw. The window is then deleted at once, where it
    // would otherwise stay with its owner unopened, and the caller gets the error.
    try {
        janela->Abrir(Tributo, permissoes, podeExportar);
    } catch (...) {
        delete janela;
        throw;
    }
    janela->Exibir();
    return janela;
}

}  // namespace tax
