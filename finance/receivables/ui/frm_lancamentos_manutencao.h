#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QGridLayout;

namespace platform::ui {
class TEditorData;
}

namespace finance {

// The list window of received entries that are settled or dropped one by one (card
// operations, received cheques): the key and situation columns, the focused code, settled rows
// green, the reload on a code, the filter's period row and default period, the refresh and the
// deletion of the focused open entry, the editor or operation tab shown over the list. Each
// list keeps its columns, filters, commands and colours of its own.
class TfrmLancamentosManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    QString OrientacaoFechamento() const override;
    // "Deseja atualizar os dados?" and, on Yes, the list reloaded where it was.
    void AtualizarClick();
    virtual void Recarregar(qint64 Posicionar = 0) = 0;
    virtual void AtualizarAcoes() = 0;
    qint64 CodigoFocado() const;
    // The row's text colour: settled ("L") green, otherwise CorOutraSituacao.
    QColor CorLinha(int Posicao) const;

protected:
    TfrmLancamentosManutencao(QWidget* parent, QString ColunaCodigo, QString ColunaSituacao);

    virtual QColor CorOutraSituacao(int Posicao, const QString& Situacao) const = 0;
    // The filter panel's controls back to their defaults.
    virtual void LimparControles() = 0;
    // "Limpar" empties the panel too.
    void LimparFiltrosClick() override;

    // The inherited opening, the caption, the list's controller, the export and the quick
    // search filtered here with the filter panel.
    template <class TJanela>
    void AbrirLista(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar,
                    const QString& Titulo, const QString& DicaBusca,
                    const QVector<framework::TCampoBusca>& Campos) {
        framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
        DefinirTituloJanela(Titulo);
        AdotarControleCadastro(
            std::make_unique<framework::TControleDaJanela<TJanela>>(static_cast<TJanela&>(*this)));
        ConfigurarExportacao(Titulo, PodeExportar);
        ConfigurarBusca(DicaBusca, Campos, true, true, {});
    }
    // The panel's filter applied at opening, its period shown in force.
    template <class TFiltro>
    void IniciarFiltro(TFiltro& Aplicado, const TFiltro& Filtro) {
        Aplicado = Filtro;
        Recarregar();
        IndicarPeriodoAplicado(Aplicado.Inicio, Aplicado.Fim);
    }
    // The filter in force, the list reloaded on it; a failed load keeps the previous one.
    template <class TFiltro>
    void TrocarFiltro(TFiltro& Aplicado, const TFiltro& Filtro) {
        const TFiltro anterior = Aplicado;
        Aplicado = Filtro;
        try {
            Recarregar();
        } catch (...) {
            Aplicado = anterior;
            throw;
        }
    }

    // The code to stand on after a reload: Posicionar, or the focused one.
    qint64 CodigoParaRecarregar(qint64 Posicionar) const;
    // The rows shown, the quick search again, on the code (0: the first row).
    void ExibirLista(const platform::db::MemoryTable& Tabela, qint64 Codigo);
    // The focused row's situation.
    QString SituacaoAtual() const;
    // The focused code to edit: 0 while a tab is shown, editing is off, several rows are
    // selected or no row is focused.
    qint64 CodigoParaEditar() const;
    // Asks Pergunta ("Excluir", No by default) and deletes the focused entry; NaoAberto when
    // Excluir finds it no longer open.
    void ExcluirFocado(const QString& Pergunta, const std::function<bool(qint64)>& Excluir,
                       const QString& NaoAberto);

    // The editor or operation tab opened on Chave; a tab that fails to open is deleted.
    template <class TAba, class TChave>
    TAba* CriarAba(const TChave& Chave) {
        auto* aba = new TAba(this);
        try {
            aba->Abrir(Chave);
        } catch (...) {
            delete aba;
            throw;
        }
        return aba;
    }
    // The tab embedded over the list (Marca while it is shown); Salvar runs on its
    // confirmation; a tab that fails to show is deleted.
    template <class TAba>
    void MostrarAba(QPointer<TAba>& Marca, TAba* Aba, std::function<void()> Salvar) {
        Marca = Aba;
        try {
            MostrarCadastro(Aba, std::move(Salvar), [this, &Marca] { FecharAba(Marca); });
        } catch (...) {
            Marca = nullptr;
            delete Aba;
            throw;
        }
        AtualizarAcoes();
    }
    // The tab closed: the list reloaded on Codigo (Recarregar), or the commands brought up
    // to date.
    template <class TAba>
    void FecharAba(QPointer<TAba>& Marca, bool Recarregar_ = false, qint64 Codigo = 0) {
        Marca = nullptr;
        EncerrarCadastro();
        if (Recarregar_)
            Recarregar(Codigo);
        else
            AtualizarAcoes();
    }

    // Building steps. A command of the toolbar and the maintenance menu, off until the list
    // enables it (the hint is its text).
    QAction* NovaAcao(const char* Nome, const QString& Texto, const QString& Dica);
    // The command runs on trigger; its errors reach the message service.
    void LigarComAviso(QAction* Acao, std::function<void()> Executar);
    // The filter's period: the date field's selector and the two dates, made in that order.
    void MontarPeriodo(QWidget* Filtro, const char* NomeTipo, const QStringList& Tipos,
                       const char* NomeInicio, const char* NomeFim);
    // "Datas :" selector, start "até" end on the grid's row Linha (columns 0 to 4).
    void PosicionarPeriodo(QGridLayout* Grade, int Linha);
    // The filter at the top of the filter panel.
    void InstalarFiltro(QWidget* Filtro);
    // The first date field, the default period up to today.
    void PeriodoPadrao();
    template <class TFiltro>
    void LerPeriodo(TFiltro& Filtro) const {
        if (const int campo = IndiceTipoData(); campo >= 0)
            Filtro.CampoData = static_cast<decltype(Filtro.CampoData)>(campo);
        LerDatas(Filtro.Inicio, Filtro.Fim);
    }
    template <class TFiltro>
    void ExibirPeriodo(const TFiltro& Filtro) {
        ExibirDatas(static_cast<int>(Filtro.CampoData), Filtro.Inicio, Filtro.Fim);
    }
    QComboBox* TipoDataPeriodo() const { return FTipoData; }
    platform::ui::TEditorData* InicioPeriodo() const { return FInicio; }
    platform::ui::TEditorData* FimPeriodo() const { return FFim; }

private:
    int IndiceTipoData() const;
    void LerDatas(QDate& Inicio, QDate& Fim) const;
    void ExibirDatas(int Campo, const QDate& Inicio, const QDate& Fim);

    const QString FColunaCodigo;
    const QString FColunaSituacao;
    QComboBox* FTipoData = nullptr;
    platform::ui::TEditorData* FInicio = nullptr;
    platform::ui::TEditorData* FFim = nullptr;
};

// The texts of a list of entries: Texto answers a column's own text (none: the value's), each
// row coloured by the window's CorLinha.
class TDelegadoLancamentos : public QStyledItemDelegate {
public:
    using TTexto = std::function<std::optional<QString>(int Coluna, const QVariant& Valor)>;
    TDelegadoLancamentos(TfrmLancamentosManutencao& Janela, TTexto Texto);

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override;

private:
    TfrmLancamentosManutencao& FJanela;
    const TTexto FTexto;
};

}  // namespace finance
