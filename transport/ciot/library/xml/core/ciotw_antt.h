#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "platform/fxutil/json.h"
#include "transport/ciot/library/model/core/ciot_operacoes.h"
#include "transport/ciot/library/xml/core/ciotw.h"

// The ANTT writer: the compact JSON body of the operation named by CIOT.Integradora.Operacao,
// kept in Gerador().ArquivoFormatoXML. Missing data and incompatible trip ends become alerts
// (the ANTT channel refuses to send a request with alerts); no length checks are made.

namespace transport::ciot {

// One end of a trip. Kinds: 1 municipality, 2 postal code, 3 coordinates.
struct TLocalizacaoANTT {
    int CodigoMunicipio = 0;
    QString Cep;  // digits only
    double Latitude = 0;
    double Longitude = 0;
};

namespace antt {

// The value kinds of the ANTT bodies.
QString FormatarCpfCnpj(const QString& valor);  // letters and digits, upper-cased
QString FormatarDigitos(const QString& valor);
// The digits padded on the left with "0" to nine, or their first nine; empty without a digit.
QString FormatarRNTRC(const QString& valor);
QString FormatarDecimalOpcional(double valor, int casas);  // "." separator; "" for zero
QString FormatarInteiroOpcional(qint64 valor);             // "" for zero
QString FormatarData(platform::base::TDateTime valor);     // "yyyy-MM-dd"; "" for zero or before
QString FormatarDataHora(const QDateTime& valor);          // "yyyy-MM-ddTHH:mm:ss", no zone
QString FormatarBooleano(bool valor);

// 1 Padrao, 2 Fracionado, 3 TAC_Agregado, 0 any other trip kind.
int ObterTipoOperacao(TpTipoViagem tipo);
// 6 Pix key; 1 eFRETE or Parceiro; 5 Outros or DepositoAgendado; a bank transfer by account
// type: 3 savings, 4 payments, 2 any other.
int ObterTipoPagamento(const TPagamentoCollectionItem& pagamento);
// 1 for "1", "APrazo" or "A Prazo" in any case; else 0.
int ObterIndicadorPagamento(const QString& indicador);

TLocalizacaoANTT PreencherLocalizacao(int codigoMunicipio, const QString& cep, double latitude,
                                      double longitude);
bool LocalizacaoTemTipo(const TLocalizacaoANTT& local, int tipo);
int ObterTipoLocalizacao(const TLocalizacaoANTT& local);  // 3, else 2, else 1, else 0

}  // namespace antt

class TCIOTW_ANTT : public TCIOTWClass {
public:
    using TCIOTWClass::TCIOTWClass;

    QString ObterNomeArquivo() override;
    bool GerarXml() override;
    QString NomeClasse() const override;

    // The local time of a declaration whose DataDeclaracao is zero.
    std::function<QDateTime()> Relogio = [] { return QDateTime::currentDateTime(); };

private:
    using Objeto = platform::fxutil::TFxJSONObject;
    using Lista = platform::fxutil::TFxJSONArray;

    void Alerta(const char* tag, const char* mensagem, const char* descricao);
    Objeto GerarLocalizacao(const QString& sufixo, const TLocalizacaoANTT& local, int tipo);
    void GerarOrigemDestino(Objeto& objeto, const TLocalizacaoANTT& origem,
                            const TLocalizacaoANTT& destino);
    Objeto GerarViagem(const TViagemCollectionItem& viagem, bool distancia, bool qtdViagens);
    Objeto GerarPagamento(const TPagamentoCollectionItem& pagamento);

    Objeto GerarDeclaracaoOperacaoTransporte();
    Objeto GerarRetificacaoOperacaoTransporte();
    Objeto GerarCancelamentoOperacaoTransporte();
    Objeto GerarEncerramentoOperacaoTransporte();
    Objeto GerarConsultarSituacaoTransportador();
    Objeto GerarConsultarFrotaTransportador();
    Objeto GerarConsultarExcecao();
    Objeto GerarConsultarCIOTGerado();
};

}  // namespace transport::ciot
