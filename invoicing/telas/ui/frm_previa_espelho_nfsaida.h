#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "invoicing/notes/store/espelho_nfsaida.h"

#include <memory>

namespace invoicing {

// The report "Espelho" of a note: landscape A4, the title with the issuer and the recipient
// (a document of 11 characters as a CPF, of 14 as a CNPJ, any other as stored under "CPF :"),
// the lines with their taxes and the totals; printed even without lines.
class TdmRelatorioEspelhoNFSaida {
public:
    framework::TRelatorioPtr Carregar(const TDadosEspelhoNFSaida& Dados) const;
};

// "Espelho da nota de saída": the mirror of one note, generated as the tab shows.
class TfrmPreviaEspelhoNFSaida : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaEspelhoNFSaida(QWidget* parent = nullptr);
    static TfrmPreviaEspelhoNFSaida* Exibir(int Numero, int Serie);
    void DefinirNota(int Numero, int Serie);
    void DefinirConsulta(std::shared_ptr<IConsultaEspelhoNFSaida> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FNumero = 0, FSerie = 0;
    std::shared_ptr<IConsultaEspelhoNFSaida> FConsulta;
    TdmRelatorioEspelhoNFSaida FRelatorio;
};

}  // namespace invoicing
