#pragma once

#include <functional>
#include <memory>

#include "framework/forms/ui/frm_basica_busca.h"
#include "invoicing/notes/store/series_item_nfsaida.h"

class QLineEdit;
class QPushButton;

namespace invoicing {

// "Procurar número de série": the firearms of a product not yet bound to an outgoing note,
// searched by serial number as typed (the user gives the wildcards % and _); the chosen row's
// type, serial number, barrel and description come back.
class TfrmArmaBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    TfrmArmaBusca(int IdProduto, std::unique_ptr<IConsultaSerieArmamento> consulta,
                  QWidget* parent = nullptr);
    ~TfrmArmaBusca() override;

    // True with the chosen firearm; false with an empty record when cancelled. `exibir` shows
    // the window (tests drive it); the query is the one on "DtmConn_Firebird" unless one is
    // given.
    static bool Selecionar(int IdProduto, TSerieArmamento& Serie,
                           std::unique_ptr<IConsultaSerieArmamento> consulta = nullptr,
                           const std::function<int(TfrmArmaBusca&)>& exibir = {});

    // "Buscar": the free firearms matching the text; a failure empties the grid and shows the
    // error; with no rows the focus goes back to the search box.
    void btProcuraClick();
    // "Limpar busca": clears the text, searches again and focuses the search box.
    void btLimparBuscaClick();
    TSerieArmamento SerieAtual() const;

    QLineEdit* edtTermoProcura = nullptr;
    QPushButton* btProcura = nullptr;
    QPushButton* btLimparBusca = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    // Enter in the search box searches (elsewhere it moves to the next control).
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    int FIdProduto = 0;
    std::unique_ptr<IConsultaSerieArmamento> FConsulta;
    bool FMostrado = false;
};

// The type of a firearm as the grid shows it: "0 - Uso Permitido", "1 - Uso Restrito".
QString TextoTipoArma(int tipo);

}  // namespace invoicing
