// The back-office program's start-up as it runs, for its own test, built with the tests only
// and never shipped. Once the login window is on screen, a DF-e distribution answer holding
// two event summaries of one note (a voiding and a correction letter, both sequence 1) is read
// as the DF-e screens read it, and each summary's event code and file name are printed; the
// login is then cancelled, which ends the program. The exit code is 0 only when the program
// reached the login, ended normally, each event kept its code and the two file names differ
// and start with their codes.
#include "apps/backoffice/programa_backoffice.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "framework/app/ui/programa_principal.h"
#include "framework/login/ui/frm_entrar_sistema.h"
#include "platform/net/decompression.h"

#include <QPushButton>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {

const char* const kChave = "35250311222333000181550010000000101000000107";

QString ResumoEvento(const char* tipo, const char* descricao) {
    const QByteArray xml =
        QStringLiteral(
            "<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
            "<cOrgao>35</cOrgao><CNPJ>11222333000181</CNPJ><chNFe>%1</chNFe>"
            "<dhEvento>2025-03-02T09:00:00-03:00</dhEvento><tpEvento>%2</tpEvento>"
            "<nSeqEvento>1</nSeqEvento><xEvento>%3</xEvento>"
            "<dhRecbto>2025-03-02T09:00:05-03:00</dhRecbto><nProt>135250000000100</nProt>"
            "</resEvento>")
            .arg(QString::fromLatin1(kChave), QString::fromLatin1(tipo),
                 QString::fromLatin1(descricao))
            .toUtf8();
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"resEvento_v1.01.xsd\">%2</docZip>")
        .arg(QString::fromLatin1(tipo),
             QString::fromLatin1(platform::net::CompactarGZip(xml).toBase64()));
}

// "code:file name" of each event summary of the answer.
QStringList LerResumos() {
    dfe::TRetDistDFeInt ret(nullptr, QStringLiteral("NFe"));
    ret.XmlRetorno =
        QStringLiteral(
            "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
            "<tpAmb>1</tpAmb><verAplic>1.4.0</verAplic><cStat>138</cStat>"
            "<xMotivo>Documento localizado</xMotivo><dhResp>2025-03-10T12:00:00-03:00</dhResp>"
            "<ultNSU>000000000000002</ultNSU><maxNSU>000000000000002</maxNSU><loteDistDFeInt>") +
        ResumoEvento("110111", "Cancelamento") + ResumoEvento("110110", "Carta de Correcao") +
        QStringLiteral("</loteDistDFeInt></retDistDFeInt>");
    ret.LerXml();
    QStringList lidos;
    for (int i = 0; i < ret.docZip.Count(); ++i)
        lidos << dfe::TipoEventoToStr(ret.docZip[i].resEvento.tpEvento) + QLatin1Char(':') +
                     ret.GerarNomeArquivo(ret.docZip[i]);
    return lidos;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList lidos;
    bool login = false;
    const int codigo =
        backoffice::ExecutarBackoffice(argc, argv, [&](framework::TProgramaPrincipal& programa) {
            programa.AoExibirEntrada = [&](framework::TfrmEntrarSistema& janela) {
                login = true;
                try {
                    lidos = LerResumos();
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "%s\n", e.what());
                }
                janela.btCancela->click();
            };
        });
    for (const QString& l : lidos)
        std::printf("%s\n", qUtf8Printable(l));
    const QString chave = QString::fromLatin1(kChave);
    const bool certos =
        lidos.size() == 2 &&
        lidos[0] ==
            QStringLiteral("110111:110111") + chave + QStringLiteral("01-resEventoNFe.xml") &&
        lidos[1] == QStringLiteral("110110:110110") + chave + QStringLiteral("01-resEventoNFe.xml");
    return codigo == 0 && login && certos ? 0 : 1;
}
