#pragma once

#include "finance/payables/store/lista_titulos_pagar.h"
#include "finance/receivables/ui/frm_titulos_manutencao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

#include <QColor>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;

namespace registrations {
class TLookupCodigo;
}

namespace finance {

class TControleTituloPagar;

inline const QString kMenuContasPagar = QStringLiteral("btnFinPagar");
// The list reads its titles in batches of this many rows, the next when the view nears its end.
inline constexpr int kLoteListaPagar = 1000;

// "Manutenção de Contas a Pagar": the working list of payable titles over a filter (situation,
// a date type with its period, supplier, nature, document type and number, every value a
// parameter), with the title's editor, the settlement of the selected open titles (F9) and
// the reversal of a settled one, each shown embedded over the list (one at a time).
class TfrmContaPManutencao : public TfrmTitulosManutencao {
    Q_OBJECT
public:
    // Opens the list from the main menu.
    static TfrmContaPManutencao* AbrirPeloMenu(QWidget* Dono);
    // Opens the list with the given rights and, when Titulo is above 0, on that title (the
    // filter widened to every title when the default period does not hold it): the
    // dashboard and the service orders open it so.
    static TfrmContaPManutencao* AbrirNoTitulo(QWidget* Dono,
                                               framework::TPermissoesCadastroSimples Permissoes,
                                               bool PodeExportar, qint64 Titulo);
    explicit TfrmContaPManutencao(QWidget* parent = nullptr);
    ~TfrmContaPManutencao() override;

    void ExcluirClick() override;
    void cad_BaixarClick();
    void NovoClick() override;
    void btnEstornarClick();
    void EditarClick() override;
    void AtualizarAcoes() override;
    bool PodeFechar() const override;

    // Reloads on the title, or on the focused one (0), as RecarregarTitulos.
    bool Recarregar(qint64 Posicionar = 0) { return RecarregarTitulos(Posicionar); }
    qint64 TituloFocado() const { return CodigoTituloAtual(); }
    const TFiltroTitulosPagar& FiltroAplicado() const { return FFiltro; }
    // Text colour of a row: settled, overdue or the grid's own (invalid).
    QColor CorLinha(int Posicao) const;
    TControleTituloPagar* Controle() const { return FControle.get(); }

    QAction* cad_Baixar = nullptr;
    QAction* btnEstornar = nullptr;
    QLabel* lbSituacaoAplicada = nullptr;
    registrations::TLookupCodigo* cbFornecedor = nullptr;

    platform::db::MemoryTable Fornecedores;
    platform::db::MemoryTable Naturezas;
    platform::db::MemoryTable Documentos;
    platform::db::MemoryTable Bancos;
    platform::db::MemoryTable Contas;

protected:
    // The batch with the banks' and accounts' short names.
    bool LerLote(platform::db::MemoryTable& Lote, const QString& Condicao,
                 const QVariantMap& Parametros, int Limite, qint64& Marco) override;
    void CarregarListas() override;
    void AplicarFiltroTodos() override;
    void PrepararAbertura(framework::TPermissoesCadastroSimples Permissoes) override;
    void AplicarPeriodoPadrao(const QDate& Inicio, const QDate& Fim) override;

private:
    TFiltroTitulosPagar LerFiltroPainel() const;
    void AplicarFiltro(const TFiltroTitulosPagar& Filtro);
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    void CompletarColunas(platform::db::MemoryTable& Tabela) const;
    bool Ocupada() const;
    // The settlement or reversal tab over the list, filled by Preencher; its confirmation
    // reloads on the focused title.
    template <class TAba>
    void ExibirOperacao(const std::function<void(TAba&)>& Preencher);

    std::unique_ptr<TControleTituloPagar> FControle;
    TFiltroTitulosPagar FFiltro;
};

}  // namespace finance
