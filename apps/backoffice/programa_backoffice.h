#pragma once

#include <functional>
#include <memory>

namespace framework {
struct TProgramaPrincipal;
struct TServicosPrincipal;
class TRegistroComandos;
}  // namespace framework
namespace invoicing {
class TNFEletronica;
}
namespace banking {
class TBoleto;
}
namespace nfse {
class TdmNFSeEmissaoFx;
}

namespace backoffice {

// The session modules the program creates after the login, in this order: NF-e, bank slips,
// NFS-e, each handed to the screens that work through it; released at exit (or when this
// goes), taken from the screens first.
class TModulosSessao {
public:
    TModulosSessao();
    ~TModulosSessao();
    TModulosSessao(const TModulosSessao&) = delete;
    TModulosSessao& operator=(const TModulosSessao&) = delete;

    void CriarNFe();
    void CriarBoleto();
    void CriarNFSe();
    // The three in order.
    void Criar();
    void Liberar();

    invoicing::TNFEletronica* NFe() const { return FNFe.get(); }
    nfse::TdmNFSeEmissaoFx* NFSe() const { return FNFSe.get(); }

private:
    std::unique_ptr<invoicing::TNFEletronica> FNFe;
    std::unique_ptr<banking::TBoleto> FBoleto;
    std::unique_ptr<nfse::TdmNFSeEmissaoFx> FNFSe;
};

// Runs the back-office program: the framework's start-up (splash, login, main window, exit
// steps) with the screens of every domain folder, registered through their registration
// functions, and the session modules created after the login in this order: NF-e, bank slips,
// NFS-e. Preparar, when given, adjusts the program sequence before it runs (the test-only
// capture program); the shipped program passes none. The process's exit code.
// The main window's services and screens: the framework's own and those of every domain
// folder, as the program registers them.
void MontarTelas(framework::TServicosPrincipal& servicos, framework::TRegistroComandos& comandos);

// What the program registers at start, before its first window: the fiscal prints' output
// through Qt, the fiscal documents' code conversions, the bank layouts, the NFS-e providers and
// the customer receipt's calculation.
void RegistrarAoIniciar();

int ExecutarBackoffice(int argc, char** argv,
                       const std::function<void(framework::TProgramaPrincipal&)>& Preparar = {});

}  // namespace backoffice
