#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "analytics/analyses/core/visoes_analise.h"
#include "analytics/analyses/ui/frm_central_analises_cadastro.h"
#include "framework/forms/ui/frm_basica_manutencao.h"

namespace analytics {

// "Central de Análises": the list tab of the user's library (own views and panels and those
// shared with the user), new views from scratch, from a model or as panels, the editor as its
// register tab with the save controller, opening a view in the exploration window, personal
// copies, favourites, archive, and the properties dialog for sharing and revisions.
class TfrmCentralAnalisesManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCentralAnalisesManutencao(QWidget* parent = nullptr);
    ~TfrmCentralAnalisesManutencao() override;

    // The entry from the main menu for the logged-in user: refused with a warning when the user
    // may read no dataset; the open-tab choice; then the list on "DtmConn_Firebird".
    static TfrmCentralAnalisesManutencao* AbrirPeloMenu(QWidget* Dono);
    static TfrmCentralAnalisesManutencao* AbrirPeloMenu(QWidget* Dono,
                                                        const TPermissoesAnalise& Permissoes,
                                                        const QString& Conexao);
    // The list on the connection definition, for those rights.
    void Abrir(const TPermissoesAnalise& Permissoes, const QString& Conexao);
    using framework::TfrmBasicaManutencao::Abrir;

    // The list's commands (the controller runs the base's ones here).
    void NovoClick();
    void EditarClick();
    void ExcluirClick() { ArquivarClick(); }
    void ArquivarClick();
    void AtualizarClick();
    void AtualizarAcoes() { RegistroAlterado(); }
    void RegistroAlterado();
    void AbrirClick();
    void DuplicarClick();
    void FavoritarClick();
    void HistoricoClick();
    void CompartilharClick();
    void NovoPainelClick();
    void ModeloClick(int Modelo);
    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;

    TfrmCentralAnalisesCadastro* Editor() const { return FEditor; }
    TGravacaoVisaoAnalise* Gravacao() const { return FGravacao.get(); }
    const QVector<TItemBibliotecaAnalise>& Itens() const { return FItens; }
    // The item of the current row; null without one.
    const TItemBibliotecaAnalise* Selecionado() const;
    // Opens the editor for the view (nothing while one is open or without the right).
    void AbrirEditor(const TVisaoAnalise& Visao);
    // The editor's Save, Cancel and "Executar prévia".
    void SalvarEdicao();
    void EncerrarEdicao();
    void PreviaClick();

    QAction* AcaoAbrir = nullptr;
    QAction* AcaoDuplicar = nullptr;
    QAction* AcaoFavoritar = nullptr;
    QAction* AcaoHistorico = nullptr;
    QAction* AcaoCompartilhar = nullptr;
    QAction* AcaoNovoPainel = nullptr;
    QAction* AcaoModelos = nullptr;
    QMenu* MenuModelos = nullptr;
    QAction* ModeloVendas = nullptr;
    QAction* ModeloEstoque = nullptr;
    QAction* ModeloClientes = nullptr;
    QAction* ModeloFinanceiro = nullptr;

private:
    void CarregarLista(qint64 Selecionar);
    TVisaoAnalise NovaVisao(const QString& Conjunto) const;
    bool Disponivel(const TItemBibliotecaAnalise* Item) const;
    void AbrirExploracao(const TVisaoAnalise& Visao);
    void AbrirPropriedades(bool Historico);
    // Runs a command; a failure reaches the application's exception handler.
    void Executar(const std::function<void()>& Comando);

    QString FConexao;
    TPermissoesAnalise FPermissoes;
    std::shared_ptr<IAcessoVisoesAnalise> FRepositorio;
    std::unique_ptr<TGravacaoVisaoAnalise> FGravacao;
    QPointer<TfrmCentralAnalisesCadastro> FEditor;
    QVector<TItemBibliotecaAnalise> FItens;
};

}  // namespace analytics
