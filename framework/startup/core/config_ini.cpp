/*
 * Carries out the typed reads and writes of config.ini that the property macros of the header
 * expand to. A getter or setter passes its key descriptor to an overload of Ler or Gravar, which
 * calls the TIniFile method for that type, so no value is kept in between. TConfigINI is the file
 * itself and owns the section objects, which reach the file back through their owner pointer. One
 * instance serves the whole program and can be pointed to another file without being replaced.
 */
#include "framework/startup/core/config_ini.h"

#include <mutex>

#include "platform/os/program_info.h"

namespace framework {

namespace config_ini_detail {

QString Ler(const platform::base::TIniFile& ini, const TextKey& k) {
    // The default is a UTF-8 char array in the descriptor, so it is converted explicitly and an
    // accented default would come out right.
    return ini.ReadString(k.Secao, k.Chave, QString::fromUtf8(k.Padrao));
}
int Ler(const platform::base::TIniFile& ini, const IntKey& k) {
    return ini.ReadInteger(k.Secao, k.Chave, k.Padrao);
}
bool Ler(const platform::base::TIniFile& ini, const BoolKey& k) {
    return ini.ReadBool(k.Secao, k.Chave, k.Padrao);
}
QDate Ler(const platform::base::TIniFile& ini, const DateKey& k) {
    // DateKey has no default field: a missing date comes back as an invalid QDate, which callers
    // can tell with isValid().
    return ini.ReadDate(k.Secao, k.Chave, QDate());
}
void Gravar(platform::base::TIniFile& ini, const TextKey& k, const QString& v) {
    ini.WriteString(k.Secao, k.Chave, v);
}
void Gravar(platform::base::TIniFile& ini, const IntKey& k, int v) {
    ini.WriteInteger(k.Secao, k.Chave, v);
}
void Gravar(platform::base::TIniFile& ini, const BoolKey& k, bool v) {
    ini.WriteBool(k.Secao, k.Chave, v);
}
void Gravar(platform::base::TIniFile& ini, const DateKey& k, const QDate& v) {
    ini.WriteDate(k.Secao, k.Chave, v);
}

}  // namespace config_ini_detail

// Defined here and not in the class because turning a TConfigINI pointer into its TIniFile base
// needs the complete class, and the header only has a forward declaration at that point.
const platform::base::TIniFile& TConfigINIBase::Ini() const {
    return *FOwner;
}

platform::base::TIniFile& TConfigINIBase::Ini() {
    return *FOwner;
}

// The port is read once, so the test and the text use the same value even if the file changes
// meanwhile. With the defaults the result is "LOCALHOST:DADOS.FDB"; with port 3051 it is
// "LOCALHOST/3051:DADOS.FDB".
QString TConfigINIAcessoBanco::StringConexao() const {
    const int porta = Porta();
    if (porta == 3050) {
        return QString("%1:%2").arg(Servidor(), Caminho());
    }
    return QString("%1/%2:%3").arg(Servidor()).arg(porta).arg(Caminho());
}

// The TIniFile base is built before the members, and each section only stores the pointer it is
// given here, without reading through it.
TConfigINI::TConfigINI(const QString& fileName)
    : platform::base::TIniFile(fileName),
      FAcessoBanco(std::make_unique<TConfigINIAcessoBanco>(this)),
      FComprovanteVenda(std::make_unique<TConfigINIComprovanteVenda>(this)),
      FSintegra(std::make_unique<TConfigINISintegra>(this)),
      FPedido(std::make_unique<TConfigINIPedido>(this)),
      FEtiqueta(std::make_unique<TConfigINIEtiqueta>(this)),
      FTCP(std::make_unique<TConfigINITCP>(this)),
      FOrcamento(std::make_unique<TConfigINIOrcamento>(this)),
      FEnvioNFe(std::make_unique<TConfigINIEnvioNFe>(this)),
      FOrdemServico(std::make_unique<TConfigINIOrdemServico>(this)),
      FExportadorAlterdata(std::make_unique<TConfigINIExportadorAlterdata>(this)),
      FImpressoras(std::make_unique<TConfigImpressoras>(this)),
      FEnvioCTe(std::make_unique<TConfigINIEnvioCTe>(this)),
      FComprovanteRebimento(std::make_unique<TConfigINIComprovateRecebimento>(this)),
      FOSGeral(std::make_unique<TConfigINIOSGeral>(this)),
      FClientes(std::make_unique<TConfigINIClientes>(this)),
      FSpedFiscal(std::make_unique<TConfigINISpedFiscal>(this)),
      FSpedContribuicoes(std::make_unique<TConfigINISpedContribuicoes>(this)),
      FCaixaTurno(std::make_unique<TConfigINICaixaTurno>(this)),
      FCartaoRecebe(std::make_unique<TConfigINICartaoRecebe>(this)),
      FEtiquetasGS1(std::make_unique<TconfigINIEtiquetasGS1>(this)),
      FCondicional(std::make_unique<TConfigINICondicional>(this)),
      FEntradas(std::make_unique<TConfigINIEntradas>(this)),
      FImportarNFE(std::make_unique<TConfigINIImportarNFE>(this)),
      FNFSe(std::make_unique<TConfigININFSe>(this)) {}

// The section objects are freed in the order they were created.
TConfigINI::~TConfigINI() {
    // Left to the compiler, the members would go in the reverse order of their declaration. The
    // TIniFile base is destroyed only after this body, so the file object outlives the sections. A
    // new section needs its line here to keep the order.
    FAcessoBanco.reset();
    FComprovanteVenda.reset();
    FSintegra.reset();
    FPedido.reset();
    FEtiqueta.reset();
    FTCP.reset();
    FOrcamento.reset();
    FEnvioNFe.reset();
    FOrdemServico.reset();
    FExportadorAlterdata.reset();
    FImpressoras.reset();
    FEnvioCTe.reset();
    FComprovanteRebimento.reset();
    FOSGeral.reset();
    FClientes.reset();
    FSpedFiscal.reset();
    FSpedContribuicoes.reset();
    FCaixaTurno.reset();
    FCartaoRecebe.reset();
    FEtiquetasGS1.reset();
    FCondicional.reset();
    FEntradas.reset();
    FImportarNFE.reset();
    FNFSe.reset();
}

namespace {

QString ArquivoPadrao() {
    return platform::os::ProgramFolder() + "config.ini";
}

}  // namespace

TConfigINI& ConfigINI() {
    // Created on first use and kept to the end of the process, so that the log writer and
    // other late users can still read it while the program ends.
    static TConfigINI* instancia = new TConfigINI(ArquivoPadrao());
    return *instancia;
}

// Renames the file of the one instance, so its sections follow at once, as they go through their
// owner. If nothing has used the settings yet, this call also creates them, first on the default
// path.
void UsarArquivoConfigINI(const QString& path) {
    ConfigINI().SetFileName(path);
}

}  // namespace framework
