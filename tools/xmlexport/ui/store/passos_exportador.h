#pragma once

#include "tools/xmlexport/road/core/passos_roteiro.h"

namespace tools::xmlexport {

class IInterfaceExportacao;

// The passes of the program's road. A pass not yet in this program refuses to run with
// "<pass> nao disponivel nesta versao do exportador.", so that a road never reports as done
// what it did not do.
class TPassosExportador : public IPassosRoteiro {
public:
    // The window's side of the export run; without it the export refuses to run.
    void DefinirInterfaceExportacao(IInterfaceExportacao* interface) { exportacao_ = interface; }

    void RemoverProtecaoLegada(platform::db::Connection& conexao) override;
    void BuscarXMLemPDVs(TContextoRoteiro& contexto) override;
    void BuscarXMLemArquivos(TContextoRoteiro& contexto) override;
    int VerificarProtocolos(TContextoRoteiro& contexto) override;
    int CorrigirDuplicidades(TContextoRoteiro& contexto) override;
    int VerificarValores(TContextoRoteiro& contexto) override;
    void GerarArquivos(TContextoRoteiro& contexto) override;

private:
    IInterfaceExportacao* exportacao_ = nullptr;
};

}  // namespace tools::xmlexport
