#pragma once

#include <QString>

#include "invoicing/nfe_dm/store/modulo_gtin_nfe.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"

// The NF-e data module of backoffice (component name "NFEletronica"): one NF-e component with
// its DANFE and e-mail companions, configured from the company's NF-e settings, with the
// certificate-expiry check, the filling of a stored note, the last correction letter of a note
// and the product's GTIN status. One lives from the login to the exit; fiscal operations make their
// own.

namespace invoicing {

// The last correction letter of a note; sequence 0 and empty texts when there is none.
struct TCartaCorrecao {
    int Sequencia = 0;
    QString TextoCarta;
    QString XML;
};

class TNFEletronica : public TSessaoNFeFx {
public:
    static inline const QString kNomeComponente = QStringLiteral("NFEletronica");
    // Creating it reads nothing; ConfigurarNFe configures it.
    explicit TNFEletronica(const QString& definicao = QStringLiteral("DtmConn_Firebird"));
    ~TNFEletronica() override;

    // The components from the configuration row, the company row and the workstation's keys.
    void ConfigurarNFe();
    // The latest correction letter recorded for the note (events "CCE", highest sequence).
    TCartaCorrecao GetCCeUltima(int numeroNF, int serie) const;
    // Fills the component's NF-e from the stored note (series, number) in one read-only
    // snapshot; with `limpar` the component's list is emptied first. The form of emission is
    // the stored note's, so `dpec` changes nothing. Database and filling errors pass on.
    void PreencherNotaFiscal(int id, int serie, bool limpar, bool dpec = false);
    // Writes whether the product's GTIN was validated; a failure is shown, never raised.
    void AtualizarStatusGtinProduto(int idProduto, bool atualizado) const;

    // The GTIN query of the product screens (the program hands it to them at the login).
    TModuloGTINNFe& ModuloGTIN() { return *FModuloGTIN; }

private:
    QString FDefinicao;
    std::unique_ptr<TModuloGTINNFe> FModuloGTIN;
};

}  // namespace invoicing
