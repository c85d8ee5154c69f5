#pragma once

// What the settings tests of the transport components share: the component the settings belong
// to, the file settings every family has filled and compared, the copy of filled settings and
// their round trip through an INI file.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "dfe/config/core/configuracoes.h"
#include "dfe/security/core/dfe_ssl.h"
#include "platform/base/ini_file.h"

namespace transport::teste {

// The component as the settings see it: its facade and its model name.
class DonoConfiguracoesTeste : public dfe::TDonoConfiguracoes {
public:
    explicit DonoConfiguracoesTeste(QString modelo) : modelo_(std::move(modelo)) {}
    dfe::TDFeSSL& SSL() override { return ssl_; }
    QString GetNomeModeloDFe() const override { return modelo_; }

private:
    dfe::TDFeSSL ssl_;
    QString modelo_;
};

// New settings of a family keep its INI section and name its services table, which the file
// settings read from the program's folder.
template <class Config>
void ConfereNomes(const char* sessao, const char* servicos) {
    Config c(nullptr);
    EXPECT_EQ(c.SessaoIni, sessao);
    EXPECT_EQ(c.WebServices().ResourceName, servicos);
    EXPECT_EQ(c.Arquivos().IniServicos(), dfe::PastaPrograma() + servicos + ".ini");
}

// The settings every family has beside its own: saving (the core's group), the event files, the
// municipalities' file and the folders by CNPJ.
template <class Config>
void PreencherComuns(Config& c) {
    c.Geral().Salvar = false;  // a key of the core's group
    auto& a = c.Arquivos();
    a.SalvarEvento = true;
    a.NormatizarMunicipios = true;
    a.PathEvento = "/dados/evento";
    a.PathArquivoMunicipios = "/dados/municipios";
    a.SepararPorCNPJ = true;
}

template <class Config>
void ConfereComuns(const Config& a, const Config& b) {
    EXPECT_EQ(a.Geral().Salvar, b.Geral().Salvar);
    const auto& x = a.Arquivos();
    const auto& y = b.Arquivos();
    EXPECT_EQ(x.SalvarEvento, y.SalvarEvento);
    EXPECT_EQ(x.NormatizarMunicipios, y.NormatizarMunicipios);
    EXPECT_EQ(x.PathEvento, y.PathEvento);
    EXPECT_EQ(x.PathArquivoMunicipios, y.PathArquivoMunicipios);
    EXPECT_EQ(x.SepararPorCNPJ, y.SepararPorCNPJ);
}

// Filled settings (preencher) with a state and a technical contact, copied by Assign: the copy
// compares equal (conferir) and carries both.
template <class Config>
void ConferirCopia(const std::function<void(Config&)>& preencher,
                   const std::function<void(const Config&, const Config&)>& conferir) {
    Config fonte(nullptr);
    preencher(fonte);
    fonte.WebServices().SetUF("MG");
    fonte.RespTec().IdCSRT = 7;
    Config copia(nullptr);
    copia.Assign(fonte);
    conferir(copia, fonte);
    EXPECT_EQ(copia.WebServices().UF(), "MG");
    EXPECT_EQ(copia.RespTec().IdCSRT, 7);
}

// The settings c written to the file: each key of the section as given, and read back into new
// settings that compare equal (conferir).
template <class Config>
void ConferirIdaEVolta(Config& c, const QString& arquivo, const char* sessao,
                       std::initializer_list<std::pair<const char*, const char*>> chaves,
                       const std::function<void(const Config&, const Config&)>& conferir) {
    {
        platform::base::TIniFile ini(arquivo);
        c.GravarIni(ini);
    }
    platform::base::TIniFile ini(arquivo);
    for (const auto& [chave, valor] : chaves)
        EXPECT_EQ(ini.ReadString(sessao, chave, "<ausente>"), valor) << chave;
    Config lida(nullptr);
    lida.LerIni(ini);
    conferir(lida, c);
}

}  // namespace transport::teste
