#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "framework/forms/ui/frm_basica_seletor.h"
#include "invoicing/notes/store/series_item_nfsaida.h"

class QListWidget;

namespace invoicing {

inline const QString kSelecioneNumeroSerie =
    QStringLiteral("Selecione pelo menos um número de série.");

// "Escolher números de série": the serial numbers of a product still in stock, one ticked line
// each (number, purchase note and its date); the ticked ones come back in list order.
class TfrmNFSaidaNumeroSerie : public framework::TfrmBasicaSeletor {
    Q_OBJECT
public:
    explicit TfrmNFSaidaNumeroSerie(QWidget* parent = nullptr);

    // True with the ticked numbers; false with none when cancelled or when the list could not
    // be read ("Não foi possível carregar os números de série: " and the error). `exibir`
    // shows the window (tests drive it); the query is the one on "DtmConn_Firebird" unless
    // one is given.
    static bool Selecionar(QWidget* Proprietario, int CodigoProduto, QStringList& Numeros,
                           IConsultaNumerosSerie* consulta = nullptr,
                           const std::function<int(TfrmNFSaidaNumeroSerie&)>& exibir = {});

    void CarregarDisponiveis(IConsultaNumerosSerie& consulta, int CodigoProduto);
    const QStringList& Selecionados() const { return FSelecionados; }

    QListWidget* clbNumeroSerie = nullptr;

protected:
    void btConfirmaClick() override;

private:
    std::vector<TNumeroSerieDisponivel> FDisponiveis;
    QStringList FSelecionados;
};

// One line of the chooser: the number left-aligned in 50 characters, the purchase note in nine
// digits and its emission day, two blanks between them.
QString LinhaNumeroSerie(const TNumeroSerieDisponivel& n);

}  // namespace invoicing
