#pragma once

#include <QString>
#include <memory>

#include "nfse/library/model/core/conversao_nfse.h"
#include "platform/base/date_time.h"

// The parameters of the requests that are not documents: an NFS-e query, a link query, a
// cancellation and an event with its event request. Each record but the event request also
// reads its INI section (LerFromIni: INI text, or the name of an INI file); a record changes
// only when its whole section reads, and dates are day/month/year whatever the locale.

namespace nfse::library {

using platform::base::TDateTime;

class TInfConsultaNFSe {
public:
    // Section "ConsultarNFSe". Raises for an invalid INI text or file, and for a date that
    // does not read.
    bool LerFromIni(const QString& aIniStr);

    TtpConsulta tpConsulta = TtpConsulta::tcPorNumero;
    TtpPeriodo tpPeriodo = TtpPeriodo::tpEmissao;
    TtpRetorno tpRetorno = TtpRetorno::trXml;
    QString NumeroIniNFSe;
    QString NumeroFinNFSe;
    QString SerieNFSe;
    QString NumeroLote;
    TDateTime DataInicial = 0;
    TDateTime DataFinal = 0;
    QString CNPJPrestador;
    QString IMPrestador;
    QString CNPJTomador;
    QString IMTomador;
    QString CNPJInter;
    QString IMInter;
    QString RazaoInter;
    QString CadEconomico;
    int Pagina = 1;
    QString CodServ;
    QString CodVerificacao;
    QString ChaveNFSe;
    QString NumeroRps;
    TDateTime DataRecibo = 0;
};

class TInfConsultaLinkNFSe {
public:
    bool LerFromIni(const QString& aIniStr);  // section "ConsultarLinkNFSe"

    TDateTime Competencia = 0;
    TDateTime DtEmissao = 0;
    QString NumeroNFSe;
    QString SerieNFSe;
    int NumeroRps = 0;
    QString SerieRps;
    QString TipoRps;
    int Pagina = 0;
    QString CnpjCpfToma;
};

class TInfCancelamento {
public:
    bool LerFromIni(const QString& aIniStr);  // section "CancelarNFSe"

    QString NumeroNFSe;
    QString SerieNFSe;
    QString ChaveNFSe;
    TDateTime DataEmissaoNFSe = 0;
    QString CodCancelamento;
    QString MotCancelamento;
    QString NumeroLote;
    int NumeroRps = 0;
    QString SerieRps;
    double ValorNFSe = 0;
    QString CodVerificacao;
    QString email;
    QString NumeroNFSeSubst;
    QString SerieNFSeSubst;
    QString CodServ;
    int CodMunicipio = 0;
    QString CNPJCPFTomador;
};

// The fields a substitution carries from one cancellation request to another: the note, its
// series, the cancellation code and reason, the batch, the check code, the substituting note
// and the city.
void CopiarDadosSubstituicao(const TInfCancelamento& de, TInfCancelamento& para);

// The event request of the national layout.
struct TpedRegEvento {
    QString ID;
    int tpAmb = 0;
    QString verAplic;
    TDateTime dhEvento = 0;
    QString chNFSe;
    int nPedRegEvento = 0;
    TtpEvento tpEvento = TtpEvento::teCancelamento;
    int cMotivo = 0;
    QString xMotivo;
    QString chSubstituta;
};

class TInfEvento {
public:
    TInfEvento();
    TInfEvento(const TInfEvento&) = delete;
    TInfEvento& operator=(const TInfEvento&) = delete;

    // Section "Evento": fills the event request only.
    bool LerFromIni(const QString& aIniStr);

    const QString& ID() const { return id_; }
    QString verAplic;
    int ambGer = 0;
    int nSeqEvento = 0;
    TDateTime dhProc = 0;
    QString nDFe;
    TpedRegEvento& pedRegEvento() { return *pedRegEvento_; }
    const TpedRegEvento& pedRegEvento() const { return *pedRegEvento_; }

private:
    QString id_;
    std::unique_ptr<TpedRegEvento> pedRegEvento_;
};

namespace requisicoes {
// A day/month/year date with an optional hh:mm[:ss] time; false when it does not read.
bool LerDataHora(const QString& texto, TDateTime& valor);
}  // namespace requisicoes

}  // namespace nfse::library
