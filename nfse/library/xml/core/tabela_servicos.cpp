/*
 * Supplies service descriptions by code and city names by number from INI text. The table's text
 * becomes lines, the lines are parsed into an INI the caller owns, and lookups read one section of
 * it. The caller also holds the lines and the record of what was last parsed, so the same INI and
 * record must go together on every call.
 */
#include "nfse/library/xml/core/tabela_servicos.h"

#include <QFile>

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "platform/base/mem_ini_file.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

QStringList CarregarTabelaServicos(const QString& arquivo) {
    QByteArray texto;
    const QString nome = arquivo.trimmed();
    if (!nome.isEmpty()) {
        QFile f(nome);
        if (f.exists() && f.open(QIODevice::ReadOnly))
            texto = f.readAll();
    }
    // A missing, unopenable or empty file all end here.
    if (texto.isEmpty()) {
        QFile r(QStringLiteral(":/TabServicos"));
        if (r.open(QIODevice::ReadOnly))
            texto = r.readAll();
    }
    QString t = QString::fromLocal8Bit(texto);
    t.remove(QLatin1Char('\r'));
    // Text without a line break, even empty text, gives one element, so the result is never an
    // empty list.
    return t.split(QLatin1Char('\n'));
}

QString DescricaoTabelaServicos(IFxNFSeXProvider* provedor, platform::base::TMemIniFile& ini,
                                const QStringList& linhas, QStringList& carregadas,
                                const QString& codigo) {
    // "01.01" and "0101" both look up section "0101".
    const QString digitos = platform::fxutil::SomenteNumeros(codigo);
    if (provedor && provedor->ConfigGeral().TabServicosExt)
        return ObterDescricaoServico(digitos);
    // Sharing is tested by buffer, not by content. Two empty lists can count as shared, so without
    // the isEmpty test an INI filled elsewhere would keep its old sections.
    if (linhas.isEmpty() || !carregadas.isSharedWith(linhas)) {
        ini.SetStrings(linhas);
        carregadas = linhas;
    }
    return ini.ReadString(digitos, QStringLiteral("Descricao"), QString());
}

void CarregarIniTabelaServicos(IFxNFSeXProvider* provedor, bool somenteUmaVez, bool& carregado,
                               QStringList& linhas, platform::base::TMemIniFile& ini,
                               QStringList& carregadas) {
    if (somenteUmaVez && carregado)
        return;
    // Lines already present win over the configured file.
    if (linhas.isEmpty())
        linhas =
            CarregarTabelaServicos(provedor ? provedor->ConfigGeral().IniTabServicos : QString());
    ini.SetStrings(linhas);
    // The description lookup finds these lines parsed already.
    carregadas = linhas;
    carregado = true;
}

void NomeMunicipioUF(const platform::base::TMemIniFile* ini, int codigo, QString& xUF,
                     QString& xMunicipio) {
    xUF.clear();
    xMunicipio.clear();
    if (!ini)
        return;
    const QString secao = QString::number(codigo);
    xUF = ini->ReadString(secao, QStringLiteral("UF"), QString());
    xMunicipio = ini->ReadString(secao, QStringLiteral("Nome"), QString());
}

}  // namespace nfse::library
