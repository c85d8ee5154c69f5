#pragma once

#include "platform/base/ini_file.h"

#include <QString>
#include <memory>

namespace tools::xmlexport {

class TConfigINI;

// Descriptors of one xmlexport.ini key: section, key and the default of a missing value.
struct ChaveTextoINI {
    const char* Secao;
    const char* Chave;
    const char* Padrao;
};
struct ChaveInteiroINI {
    const char* Secao;
    const char* Chave;
    int Padrao;
};

// Base of the section objects: reads through the owning TConfigINI.
class TConfigINIBase {
public:
    explicit TConfigINIBase(TConfigINI* owner) : FOwner(owner) {}
    virtual ~TConfigINIBase() = default;
    TConfigINIBase(const TConfigINIBase&) = delete;
    TConfigINIBase& operator=(const TConfigINIBase&) = delete;

    TConfigINI* Owner() const { return FOwner; }

protected:
    QString Ler(const ChaveTextoINI& chave) const;
    int Ler(const ChaveInteiroINI& chave) const;

private:
    TConfigINI* FOwner;
};

// One point-of-sale database: [CONEXAO_PDVnn] BancoServidor, BancoPorta, BancoCaminho. Each
// property reads the file again.
class TConfigINIConexaoPDV : public TConfigINIBase {
public:
    TConfigINIConexaoPDV(TConfigINI* owner, const char* secao, const char* caminhoPadrao);

    QString Servidor() const;  // default LOCALHOST
    int Porta() const;         // default 3050; a value that is no number counts as 3050
    QString Caminho() const;
    // "server:path" on port 3050, "server/port:path" on another; with an empty server the
    // path alone (a database file opened by the embedded engine).
    QString StringConexao() const;

private:
    ChaveTextoINI FServidor;
    ChaveInteiroINI FPorta;
    ChaveTextoINI FCaminho;
};

class TConfigINIConexaoPDV00 : public TConfigINIConexaoPDV {
public:
    explicit TConfigINIConexaoPDV00(TConfigINI* owner)
        : TConfigINIConexaoPDV(owner, "CONEXAO_PDV00", "MORLAN.FDB") {}
};
class TConfigINIConexaoPDV01 : public TConfigINIConexaoPDV {
public:
    explicit TConfigINIConexaoPDV01(TConfigINI* owner)
        : TConfigINIConexaoPDV(owner, "CONEXAO_PDV01", "MORLAN.FDB") {}
};
class TConfigINIConexaoPDV02 : public TConfigINIConexaoPDV {
public:
    explicit TConfigINIConexaoPDV02(TConfigINI* owner)
        : TConfigINIConexaoPDV(owner, "CONEXAO_PDV02", "DADOS.FDB") {}
};
class TConfigINIConexaoPDV03 : public TConfigINIConexaoPDV {
public:
    explicit TConfigINIConexaoPDV03(TConfigINI* owner)
        : TConfigINIConexaoPDV(owner, "CONEXAO_PDV03", "DADOS.FDB") {}
};
class TConfigINIConexaoPDV04 : public TConfigINIConexaoPDV {
public:
    explicit TConfigINIConexaoPDV04(TConfigINI* owner)
        : TConfigINIConexaoPDV(owner, "CONEXAO_PDV04", "DADOS.FDB") {}
};

// xmlexport.ini: the folder searched for NFC-e XML and the five PDV databases. Nothing is
// cached; see platform::base::TIniFile.
class TConfigINI : public platform::base::TIniFile {
public:
    explicit TConfigINI(const QString& fileName);
    ~TConfigINI() override;

    TConfigINIConexaoPDV00& ConexaoPDV00() const { return *FConexaoPDV00; }
    TConfigINIConexaoPDV01& ConexaoPDV01() const { return *FConexaoPDV01; }
    TConfigINIConexaoPDV02& ConexaoPDV02() const { return *FConexaoPDV02; }
    TConfigINIConexaoPDV03& ConexaoPDV03() const { return *FConexaoPDV03; }
    TConfigINIConexaoPDV04& ConexaoPDV04() const { return *FConexaoPDV04; }
    // The five in order (0 to 4); nullptr outside.
    TConfigINIConexaoPDV* ConexaoPDV(int indice) const;

    // [CONFIG] DiretorioProcura; empty by default (no folder: the search finds nothing).
    static constexpr ChaveTextoINI kDiretorioProcura{"CONFIG", "DiretorioProcura", ""};
    QString DiretorioProcura() const;
    void SetDiretorioProcura(const QString& valor);

    // [CONFIG] EnderecoConsultaNFCe: the SEFAZ page where the operator checks an NFC-e key;
    // empty by default (the key is only copied).
    static constexpr ChaveTextoINI kEnderecoConsultaNFCe{"CONFIG", "EnderecoConsultaNFCe", ""};
    QString EnderecoConsultaNFCe() const;

private:
    std::unique_ptr<TConfigINIConexaoPDV00> FConexaoPDV00;
    std::unique_ptr<TConfigINIConexaoPDV01> FConexaoPDV01;
    std::unique_ptr<TConfigINIConexaoPDV02> FConexaoPDV02;
    std::unique_ptr<TConfigINIConexaoPDV03> FConexaoPDV03;
    std::unique_ptr<TConfigINIConexaoPDV04> FConexaoPDV04;
};

// The program's settings: created on first use on "xmlexport.ini" in the program's folder.
TConfigINI& ConfigINI();
// Re-points the program's settings to another file (the program entry, tests).
void UsarArquivoConfigINI(const QString& path);

// A value of config.ini in the program's folder (the database address in [Config]); empty
// when absent. The file is opened for this one read.
QString LerConfigIni(const QString& secao, const QString& chave);
// The same from a given config.ini.
QString LerConfigIniDe(const QString& arquivo, const QString& secao, const QString& chave);

}  // namespace tools::xmlexport
