#pragma once

// Fixtures of the MDF-e writer tests: a road manifest of layout 3.00 with every group this step
// writes filled with valid data, the process-wide time zone held on the state rule, and the
// golden files beside the tests.

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTime>

#include "bo_caminhos.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "transport/mdfe/library/model/core/mdfe.h"

namespace transport::mdfe::teste {

// Holds the time zone on the state rule for as long as it lives (dates come out the same on any
// machine), and puts back the one in force before.
class FusoPorEstado {
public:
    FusoPorEstado() : anterior_(platform::fxutil::TimeZoneConf::Global()) {
        platform::fxutil::TimeZoneConf conf;
        conf.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
        platform::fxutil::TimeZoneConf::DefinirGlobal(conf);
    }
    ~FusoPorEstado() { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }
    FusoPorEstado(const FusoPorEstado&) = delete;
    FusoPorEstado& operator=(const FusoPorEstado&) = delete;

private:
    platform::fxutil::TimeZoneConf anterior_;
};

inline platform::base::TDateTime Momento(int ano, int mes, int dia, int h, int m, int s) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(h, m, s));
}

// A manifest of a carrier of Sao Paulo, road, one loading municipality, one state crossed, one
// driver; identification and issuer complete; code 123.
inline void PreencherManifesto(TMDFe& m) {
    m.infMDFe().versao = 3.0;
    TIde& ide = m.Ide();
    ide.cUF = 35;
    ide.tpAmb = TFxTipoAmbiente::taHomologacao;
    ide.tpEmit = TTpEmitenteMDFe::teTransportadora;
    ide.tpTransp = TTransportadorMDFe::ttNenhum;
    ide.modelo = QStringLiteral("58");
    ide.serie = 1;
    ide.nMDF = 4567;
    ide.cMDF = 123;
    ide.modal = TModalMDFe::moRodoviario;
    ide.dhEmi = Momento(2026, 3, 2, 10, 30, 0);
    ide.tpEmis = TFxTipoEmissao::teNormal;
    ide.procEmi = TFxProcessoEmissao::peAplicativoContribuinte;
    ide.verProc = QStringLiteral("BackOffice 1.0");
    ide.UFIni = QStringLiteral("SP");
    ide.UFFim = QStringLiteral("PR");
    TinfMunCarregaCollectionItem& mun = ide.infMunCarrega().New();
    mun.cMunCarrega = 3550308;
    mun.xMunCarrega = QStringLiteral("Sao Paulo");

    Temit& e = m.Emit();
    e.CNPJCPF = QStringLiteral("11222333000181");
    e.IE = QStringLiteral("110.042.490.114");
    e.xNome = QStringLiteral("TRANSPORTES TESTE LTDA");
    TenderEmit& a = e.enderEmit();
    a.xLgr = QStringLiteral("Rua das Flores");
    a.nro = QStringLiteral("100");
    a.xBairro = QStringLiteral("Centro");
    a.cMun = 3550308;
    a.xMun = QStringLiteral("Sao Paulo");
    a.CEP = 1001000;
    a.UF = QStringLiteral("SP");

    TveicTracao& v = m.rodo().veicTracao();
    v.placa = QStringLiteral("ABC1D23");
    v.tara = 8000;
    v.capKG = 20000;
    v.tpRod = TTipoRodado::trTruck;
    v.tpCar = TTipoCarroceria::tcFechada;
    v.UF = QStringLiteral("SP");
    TcondutorCollectionItem& c = v.condutor().New();
    c.xNome = QStringLiteral("JOSE DA SILVA");
    c.CPF = QStringLiteral("12345678909");
}

// A golden file of the writer tests.
inline QByteArray LerTestdata(const QString& nome) {
    QFile f(bo_caminhos::MDFE_XML_ESPERADOS() + QLatin1Char('/') + nome);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A hand-indented XML text as the writer serialises it: no blanks between elements, no comments.
inline QString Compactar(const QString& xml) {
    QString s = xml;
    s.remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                QRegularExpression::DotMatchesEverythingOption));
    s.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    return s.trimmed();
}

// The text of the first element of that name, from its start tag to its end tag.
inline QString Trecho(const QString& xml, const QString& tag) {
    const qsizetype ini = xml.indexOf(QLatin1Char('<') + tag + QLatin1Char('>'));
    const QString fim = QStringLiteral("</") + tag + QLatin1Char('>');
    const qsizetype f = xml.indexOf(fim, ini);
    if (ini < 0 || f < 0)
        return QString();
    return xml.mid(ini, f + fim.size() - ini);
}

}  // namespace transport::mdfe::teste
