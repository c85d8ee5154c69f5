#pragma once

#include "framework/forms/ui/frm_basica_busca.h"
#include "products/search/store/busca_produto.h"

#include <QVector>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

// The product pick list: a quick text (code, barcode, reference or part of the description),
// the filter panel (brand, department, section, scale products) and "Somente produtos
// ativos"; restricted to a kind of product or to given codes. In component mode it searches
// the kit components or the production inputs of the registration tab instead.
class TfrmProdutoBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    // FConsulta is created on "DtmConn_Firebird" unless in component mode.
    explicit TfrmProdutoBusca(QWidget* parent = nullptr, bool BuscaComponente = false);
    ~TfrmProdutoBusca() override;

    // True with the chosen row's code; false with 0 when cancelled.
    static bool Selecionar(QWidget* Proprietario, TTipoProdutoBusca Tipo,
                           const QVector<int>& Codigos, int& Codigo);
    // Any product, the main window as owner: the code, 0 when cancelled.
    static int ProcurarProduto();
    // "Buscar componente do kit" or, with Terceiros, "Buscar insumo de terceiros".
    static bool SelecionarComponente(QWidget* Proprietario, const QString& Definicao,
                                     bool Terceiros, int& Codigo);

    void DefinirRestricao(TTipoProdutoBusca Tipo, const QVector<int>& Codigos);
    void DefinirComponente(const QString& Definicao, bool Terceiros);

    void BuscarClick();
    void LimparBuscaClick();
    void FiltrosClick();
    void AplicarFiltrosClick();
    void CancelarFiltrosClick();
    void LimparFiltrosClick();
    // The applied filters' parts ("Marca: ...", "Somente pesáveis"), the button's caption and
    // the summary label.
    void AtualizarResumoFiltros();
    QStringList PartesFiltros() const;

    const TCriteriosBuscaProduto& FiltrosAplicados() const { return FFiltrosAplicados; }
    int Codigo() const { return FCodigo; }
    bool BuscaComponente() const { return FBuscaComponente; }

    QLineEdit* edBusca = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btLimparBusca = nullptr;
    QPushButton* btFiltros = nullptr;
    QLabel* lbResumoFiltros = nullptr;
    QCheckBox* ckSomenteAtivos = nullptr;
    QFrame* pnFiltros = nullptr;
    QComboBox* cbMarca = nullptr;
    QComboBox* cbDepartamento = nullptr;
    QComboBox* cbSecao = nullptr;
    QCheckBox* ckSomentePesaveis = nullptr;
    QPushButton* btAplicarFiltros = nullptr;
    QPushButton* btCancelarFiltros = nullptr;
    QPushButton* btLimparFiltros = nullptr;

protected:
    void btConfirmaClick() override;
    bool FormKeyDown(QKeyEvent& tecla) override;
    void showEvent(QShowEvent* evento) override;

private:
    void CarregarOpcoes();
    void DepartamentoAlterado();
    static void PreencherCombo(QComboBox* Combo, const QVector<TOpcaoBuscaProduto>& Opcoes);
    static int CodigoCombo(const QComboBox* Combo);
    static void SelecionarCombo(QComboBox* Combo, int Codigo);
    void PreencherResultado(const QVector<TProdutoBusca>& Produtos);

    TTipoProdutoBusca FTipo = TTipoProdutoBusca::tpbSemRestricao;
    QVector<int> FCodigos;
    std::unique_ptr<IConsultaBuscaProduto> FConsulta;
    TCriteriosBuscaProduto FFiltrosAplicados;
    bool FBuscaComponente = false;
    QString FDefinicaoComponente;
    bool FSomenteTerceiros = false;
    bool FCarregandoSecoes = false;
    int FCodigo = 0;
};

}  // namespace products
