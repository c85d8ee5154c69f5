#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace framework {
class TBuscaDataset;
}
namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui
namespace registrations {
class TLookupCodigo;
}

namespace finance {

// A title's code as the title lists show it: 000.000.
QString TextoCodigoTitulo(qint64 Codigo);

// Whether the quick search has a text or a search value: it filters every title, not a batch.
bool BuscaTitulosAtiva(const framework::TBuscaDataset* Busca);

// The filter panel's fields the payables and the receivables lists have alike; the party
// (supplier or customer) is each list's own lookup. Reads, shows and clears the filter.
struct TPainelFiltroTitulos {
    QComboBox* Situacao = nullptr;
    QComboBox* TipoData = nullptr;
    platform::ui::TEditorData* DataInicial = nullptr;
    platform::ui::TEditorData* DataFinal = nullptr;
    registrations::TLookupCodigo* Pessoa = nullptr;
    registrations::TLookupCodigo* Natureza = nullptr;
    registrations::TLookupCodigo* TipoDocumento = nullptr;
    QLineEdit* Documento = nullptr;

    // The panel into the filter's common fields; the party's code is PessoaLida().
    template <class TFiltro>
    void Ler(TFiltro& Filtro) const {
        LerCampos(Filtro.Situacao, Filtro.TipoData, Filtro.Inicio, Filtro.Fim, Filtro.Natureza,
                  Filtro.TipoDocumento, Filtro.Documento);
    }
    // The filter's values and the party's code (0: none) back on the panel.
    template <class TFiltro>
    void Exibir(const TFiltro& Filtro, int CodigoPessoa) const {
        ExibirCampos(Filtro.Situacao, Filtro.TipoData, Filtro.Inicio, Filtro.Fim, CodigoPessoa,
                     Filtro.Natureza, Filtro.TipoDocumento, Filtro.Documento);
    }
    int PessoaLida() const;
    // Every field back to its first item or empty.
    void Limpar() const;
    // True when both dates are given in order or both are empty; otherwise warns
    // "Período inválido" with Mensagem and puts the focus on the date to fix.
    bool ConferirPeriodo(const QString& Mensagem) const;

private:
    void LerCampos(int& CodSituacao, int& CodTipoData, QDate& Inicio, QDate& Fim, int& CodNatureza,
                   int& CodTipoDocumento, QString& TextoDocumento) const;
    void ExibirCampos(int CodSituacao, int CodTipoData, const QDate& Inicio, const QDate& Fim,
                      int CodigoPessoa, int CodNatureza, int CodTipoDocumento,
                      const QString& TextoDocumento) const;
};

// The title grid's texts: the code as 000.000, the CPF/CNPJ punctuated, the text the list
// gives a column of its own (Texto; no answer keeps the grid's), and the row's colour
// (Cor of the row's position in the list; invalid: the grid's own).
class TDelegadoTitulos : public QStyledItemDelegate {
public:
    TDelegadoTitulos(
        QObject* Dono, const platform::ui::TGradeDados& Grade, int ColunaCodigo,
        int ColunaDocumento, std::function<QColor(int Posicao)> Cor,
        std::function<std::optional<QString>(int Coluna, const QString& Valor)> Texto = {});

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override;

private:
    const platform::ui::TGradeDados& FGrade;
    int FCodigo;
    int FDocumento;
    std::function<QColor(int)> FCor;
    std::function<std::optional<QString>(int, const QString&)> FTexto;
};

}  // namespace finance
