#pragma once

#include "finance/payables/store/lista_titulos_pagar.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TLookupCodigo;
}

namespace finance {

class TControleTituloPagar;
struct TPainelFiltroTitulos;

inline const QString kMenuContasPagar = QStringLiteral("btnFinPagar");
// The list reads its titles in batches of this many rows, the next when the view nears its end.
inline constexpr int kLoteListaPagar = 1000;

// "Manutenção de Contas a Pagar": the working list of payable titles over a filter (situation,
// a date type with its period, supplier, nature, document type and number, every value a
// parameter), with the title's editor, the settlement of the selected open titles (F9) and
// the reversal of a settled one, each shown embedded over the list (one at a time).
class TfrmContaPManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmContaPManutencao(QWidget* parent = nullptr);
    ~TfrmContaPManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    // Opens the list from the main menu.
    static TfrmContaPManutencao* AbrirPeloMenu(QWidget* Dono);
    // Opens the list with the given rights and, when Titulo is above 0, on that title (the
    // filter widened to every title when the default period does not hold it): the
    // dashboard and the service orders open it so.
    static TfrmContaPManutencao* AbrirNoTitulo(QWidget* Dono,
                                               framework::TPermissoesCadastroSimples Permissoes,
                                               bool PodeExportar, qint64 Titulo);

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();
    void AtualizarAcoes();
    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;
    void cad_BaixarClick();
    void btnEstornarClick();

    // Reloads with the stored condition, the quick search again, on the title (0: where it
    // was): the first batch, or every title when the grid's filter row, grouping or order or
    // the quick search needs them, or the title lies beyond the first batch. False when the
    // title is not in the list.
    bool Recarregar(qint64 Posicionar = 0);
    // The quick search over every title: a list loaded in batches is completed first.
    void ReaplicarBusca() override;
    const TFiltroTitulosPagar& FiltroAplicado() const { return FFiltro; }
    const QString& CondicaoAplicada() const { return FCondicao; }
    qint64 TituloFocado() const;
    // Text colour of a row: settled, overdue or the grid's own (invalid).
    QColor CorLinha(int Posicao) const;
    framework::TfrmBasicaCadastroAba* OperacaoExibida() const { return FOperacao.data(); }
    TControleTituloPagar* Controle() const { return FControle.get(); }

    QAction* cad_Baixar = nullptr;
    QAction* btnEstornar = nullptr;
    QLabel* lbSituacaoAplicada = nullptr;
    QComboBox* cbSituacao = nullptr;
    QComboBox* cbTipoData = nullptr;
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;
    registrations::TLookupCodigo* cbFornecedor = nullptr;
    registrations::TLookupCodigo* cbNatureza = nullptr;
    registrations::TLookupCodigo* cbTipoDocumento = nullptr;
    QLineEdit* edDocumento = nullptr;

    platform::db::MemoryTable Fornecedores;
    platform::db::MemoryTable Naturezas;
    platform::db::MemoryTable Documentos;
    platform::db::MemoryTable Bancos;
    platform::db::MemoryTable Contas;

protected:
    void AplicarFiltrosClick() override;
    void LimparFiltrosClick() override;
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;

private:
    void CarregarListas();
    TPainelFiltroTitulos PainelFiltro() const;
    TFiltroTitulosPagar LerFiltroPainel() const;
    void AplicarFiltro(const TFiltroTitulosPagar& Filtro);
    // Loads the first batch (Inteira: every title) or appends the next; true when more follow.
    bool CarregarLote(bool Primeiro, bool Inteira);
    void CompletarColunas(platform::db::MemoryTable& Tabela) const;
    // The quick search or a search value applied: it filters every title, not a batch.
    bool BuscaAtiva() const;
    void MostrarOperacao(framework::TfrmBasicaCadastroAba* Aba, std::function<void()> Confirmar);
    void FecharOperacaoERecarregar(qint64 Titulo);
    bool Ocupada() const;

    std::unique_ptr<TControleTituloPagar> FControle;
    QPointer<framework::TfrmBasicaCadastroAba> FOperacao;
    TFiltroTitulosPagar FFiltro;
    QString FCondicao;
    QVariantMap FParametros;
    qint64 FMarcoLista = 0;  // the last code of the batches loaded
};

}  // namespace finance
