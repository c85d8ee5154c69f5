#pragma once

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

class TConsultaSEFAZ;
class TLogTela;
struct TEstadoExecucao;

// What a pass of the road works with: the back-office connection, the run's state, the
// screen log and the SEFAZ situation query of the run.
struct TContextoRoteiro {
    platform::db::Connection& Conexao;
    TEstadoExecucao& Estado;
    TLogTela& Log;
    TConsultaSEFAZ& Sefaz;
};

// The passes of the processing road in their own areas; the road calls them in its order.
// The consistency passes return the pendencies they counted. A failure is an exception.
class IPassosRoteiro {
public:
    virtual ~IPassosRoteiro() = default;
    // Database preparation: drops the triggers earlier versions installed.
    virtual void RemoverProtecaoLegada(platform::db::Connection& conexao) = 0;
    // The searches for missing NFC-e XML (PDV databases, a folder).
    virtual void BuscarXMLemPDVs(TContextoRoteiro& contexto) = 0;
    virtual void BuscarXMLemArquivos(TContextoRoteiro& contexto) = 0;
    // The NFC-e consistency passes, in this order.
    virtual int VerificarProtocolos(TContextoRoteiro& contexto) = 0;
    virtual int CorrigirDuplicidades(TContextoRoteiro& contexto) = 0;
    virtual int VerificarValores(TContextoRoteiro& contexto) = 0;
    // The period export, only when no pendency remains.
    virtual void GerarArquivos(TContextoRoteiro& contexto) = 0;
};

}  // namespace tools::xmlexport
