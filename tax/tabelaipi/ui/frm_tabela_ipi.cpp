/*
 * Builds the two tabs for IPI settings: a list and an editor for one record. The list tab opens
 * its own connection, puts the repository on it and hands both rules and callbacks to a generic
 * controller, which creates an editor when needed and reads the record back from it. The CST types
 * are loaded into a table of the list tab and passed to each editor to fill its combo.
 */
#include "tax/tabelaipi/ui/frm_tabela_ipi.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "tax/tabelaipi/store/repositorio_tabela_ipi.h"
#include "tax/tipotributacao/ui/frm_tipo_tributacao.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace tax {

TfrmTabelaIPICadastroAba::TfrmTabelaIPICadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmTabelaIPICadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    CriarCodigoDescricao(tbsDados, kLimiteDescricaoTabela, edCodigo, edDescricao);
    cbCST = new QComboBox(tbsDados);
    cbCST->setObjectName(QStringLiteral("cbCST"));
    edBaseCalculo = CriarEditorPercentual(tbsDados, "edBaseCalculo");
    edAliquota = CriarEditorPercentual(tbsDados, "edAliquota");
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("CST"), cbCST);
    campos->addRow(QString::fromUtf8("Base de cálculo (%)"), edBaseCalculo);
    campos->addRow(QString::fromUtf8("Alíquota (%)"), edAliquota);
}

void TfrmTabelaIPICadastroAba::Abrir(const TRegistroTabelaIPI& Registro,
                                     const platform::db::MemoryTable& TiposIPI) {
    // The combo must be filled before a code can be selected in it below.
    PreencherComboCadastro(cbCST, TiposIPI, true);
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    // Trimmed so that a padded code such as "5 " still matches its entry.
    SelecionarCodigoCombo(cbCST, Registro.Observacao.trimmed());
    ExibirPercentual(edBaseCalculo, Registro.BaseCalculo);
    ExibirPercentual(edAliquota, Registro.Valor);
}

TRegistroTabelaIPI TfrmTabelaIPICadastroAba::Ler() const {
    TRegistroTabelaIPI r;
    // Stays empty for a new record, which is how IdentificarTabelaIPI tells it from a stored one.
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    // With no entry selected, currentData is an invalid variant and gives an empty CST, which the
    // validation accepts.
    r.Observacao = cbCST->currentData().toString().trimmed();
    r.BaseCalculo = LerPercentual(edBaseCalculo);
    r.Valor = LerPercentual(edAliquota);
    return r;
}

TfrmTabelaIPIManutencaoAba::TfrmTabelaIPIManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmTabelaIPIManutencaoAba"));
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 70},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 320},
                               {"OBSERVACAO", QStringLiteral("CST"), 60},
                               {"PC_BC_TEXTO", QString::fromUtf8("Base de cálculo (%)"), 130},
                               {"VALOR_TEXTO", QString::fromUtf8("Alíquota (%)"), 100}});
}

TfrmTabelaIPIManutencaoAba::~TfrmTabelaIPIManutencaoAba() {
    // Lets go of the controller while Conexao and TiposIPI still exist. The members of this class
    // are destroyed before the base class destructor runs, and the controller's repository and
    // callbacks refer to them.
    AdotarControleCadastro(nullptr);
}

void TfrmTabelaIPIManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                       bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    // The repository refers to this connection without owning it, so Conexao must live longer than
    // the controller.
    auto repositorio = std::make_shared<TRepositorioTabelaIPIRegistro>(*Conexao);
    auto controle = std::make_unique<framework::TControleCadastroTipado<TRegistroTabelaIPI>>(
        *this, Lista, repositorio, PodeExportar, false,
        [this](const TRegistroTabelaIPI& registro) -> framework::IEditorCadastro* {
            // The tab is the Qt parent and so deletes the editor if nothing else has done so
            // before.
            auto* aba = new TfrmTabelaIPICadastroAba(this);
            aba->Abrir(registro, TiposIPI);
            return aba;
        },
        [](framework::IEditorCadastro& editor) {
            // The cast is to a reference, so an editor of another type would throw std::bad_cast
            // rather than be misread.
            return dynamic_cast<TfrmTabelaIPICadastroAba&>(editor).Ler();
        },
        NovoRegistroTabelaIPI, ValidarTabelaIPI, IdentificarTabelaIPI, DescreverTabelaIPI,
        [this] {
            framework::CarregarIdentificacoesCadastro(
                *Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoTiposIPI()),
                TiposIPI);
        });
    // Ownership passes to the base class here, so controle must not be used afterwards.
    IniciarControleCadastro(std::move(controle));
    // The lists of these tables configure no search.
    ConfigurarBusca(QString(), {});
}

TfrmTabelaIPIManutencaoAba* TfrmTabelaIPIManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmTabelaIPIManutencaoAba>(
        AOwner, kMenuTabelaIPI);
}

}  // namespace tax
