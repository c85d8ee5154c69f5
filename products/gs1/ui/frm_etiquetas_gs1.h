#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "products/gs1/core/etiqueta_gs1.h"

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform::db {
class Connection;
}
namespace framework {
class TRegistroComandos;
}
namespace platform::ui {
class TEditorData;
}

namespace products {

class TInclusaoEtiquetaGS1FireDAC;

// The edit tab of one GS1 label: product, dates, batch, units per package, the tares and the
// weights; the net weight follows the gross weight less the tares, the packages tare the
// units, the expiry the manufacturing date, and "Ler peso da balança" reads the gross weight.
class TfrmEtiquetasGS1CadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmEtiquetasGS1CadastroAba(QWidget* parent = nullptr);

    QComboBox* edProduto = nullptr;
    platform::ui::TEditorData* edFabricacao = nullptr;
    platform::ui::TEditorData* edValidade = nullptr;
    QLineEdit* edLote = nullptr;
    QSpinBox* edUnidades = nullptr;
    QDoubleSpinBox* edTaraCaixa = nullptr;
    QDoubleSpinBox* edTaraEmbalagens = nullptr;
    QDoubleSpinBox* edPesoBruto = nullptr;
    QDoubleSpinBox* edPesoLiquido = nullptr;
    QPushButton* btLerPeso = nullptr;

    // Shows the label without running the change handlers; Produtos are the rows the product
    // list offers (ID_PRODUTO, DESCRICAO and the product's own tares and units).
    void Abrir(const TDadosInclusaoEtiquetaGS1& Dados, const platform::db::MemoryTable& Produtos,
               platform::base::Currency TaraUnitaria, int DiasValidade);
    TDadosInclusaoEtiquetaGS1 Ler() const;
    // The weight reading behind "Ler peso da balança" (the workstation's serial scale by
    // default): a weight, or nothing once the user was told why.
    void DefinirLeituraPeso(std::function<std::optional<double>()> Leitura);
    void LerPeso();

private:
    void ProdutoAlterado();
    void UnidadesAlteradas();
    void FabricacaoAlterada();
    void RecalcularLiquido();
    static platform::base::Currency Valor(const QDoubleSpinBox* Editor);
    static void DefinirValor(QDoubleSpinBox* Editor, platform::base::Currency Valor);

    QDate FDataCadastro;
    int FDiasValidade = 0;
    platform::base::Currency FTaraUnitaria;
    bool FAtualizando = false;
    platform::db::MemoryTable FProdutos;
    std::function<std::optional<double>()> FLeituraPeso;
};

// "Etiquetas GS1": the saved labels, highest key first, with the period on the registration,
// manufacturing or expiry date; a label is weighed, saved, printed at once and followed by the
// next one of the same or the next batch.
class TfrmEtiquetasGS1ManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmEtiquetasGS1ManutencaoAba(QWidget* parent = nullptr);
    ~TfrmEtiquetasGS1ManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmEtiquetasGS1ManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

    QAction* cad_ImprimirEtiqueta = nullptr;
    QAction* cad_ConfigurarBalanca = nullptr;
    platform::db::MemoryTable Produtos;
    platform::db::MemoryTable ParametrosGS1;
    TfrmEtiquetasGS1CadastroAba* Editor() const { return FEditor; }

    // What printing a label, the scale settings and a weighing do (tests replace them).
    void DefinirImpressao(std::function<void(const TChaveEtiquetaGS1&)> Imprimir);
    void DefinirConfiguracaoBalanca(std::function<void()> Configurar);
    void DefinirLeituraPeso(std::function<std::optional<double>()> Leitura);
    // The step right before the commit of a save (tests cut the link there).
    void DefinirAntesDeConfirmar(std::function<void()> Antes);

    void CarregarLista();
    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();
    void ImprimirEtiquetaClick();
    void ConfigurarBalancaClick();
    void SalvarEtiqueta();

private:
    void AbrirEditor(TDadosInclusaoEtiquetaGS1 Dados);
    void CarregarProdutos(int Produto);
    void CarregarParametros();
    TDadosInclusaoEtiquetaGS1 DadosNovos(int Produto, int Lote, const QDate& Fabricacao,
                                         const QDate& Validade) const;
    void LerLinhaAtual();
    void Imprimir(const TChaveEtiquetaGS1& Chave);
    void LiberarControles();

    std::unique_ptr<platform::db::Connection> Conexao;
    std::unique_ptr<TInclusaoEtiquetaGS1FireDAC> FGravacao;
    TfrmEtiquetasGS1CadastroAba* FEditor = nullptr;
    TChaveEtiquetaGS1 FChave;
    TDadosInclusaoEtiquetaGS1 FOriginal;
    bool FEditando = false;
    std::function<void(const TChaveEtiquetaGS1&)> FImprimir;
    std::function<void()> FConfigurarBalanca;
    std::function<std::optional<double>()> FLeituraPeso;
};

// Registers "TfrmEtiquetasGS1ManutencaoAba" (menu "btnControleLote") with the shell.
void RegistrarTelasEtiquetasGS1(framework::TRegistroComandos& Comandos);

namespace mensagens_etiquetas_gs1 {
inline const QString kTitulo = QStringLiteral("Etiquetas GS1");
inline const QString kTituloNova = QStringLiteral("Nova etiqueta GS1");
inline const QString kTituloEditar = QStringLiteral("Editar etiqueta GS1");
inline const QString kPerguntaExcluir = QStringLiteral("Excluir a etiqueta selecionada?");
inline const QString kGravada = QStringLiteral("Etiqueta gravada (%1 / %2). %3");
inline const QString kIndeterminada = QStringLiteral("%1 (%2 / %3)");
inline const QString kFalhaLista =
    QStringLiteral("A etiqueta foi gravada. Falha ao atualizar a lista. ");
inline const QString kFalhaImprimir = QStringLiteral("Falha ao imprimir a etiqueta %1 / %2. %3");
inline const QString kOutra = QStringLiteral(
    "Incluir outra etiqueta? Sim mantém o lote atual. Não avança para o próximo lote. "
    "Cancelar volta à lista.");
inline const QString kLimiteLote =
    QStringLiteral("O lote atingiu o limite. Informe o próximo lote manualmente.");
inline const QString kFalhaProxima =
    QStringLiteral("A etiqueta anterior foi gravada. Falha ao abrir a próxima inclusão. ");
}  // namespace mensagens_etiquetas_gs1

}  // namespace products
