#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>
#include <utility>

// The rules of the CT-e editor apart from its widgets: the coded drop-downs of the header,
// what each choice enables, requires and clears, the CFOP type of a purpose, the key check, the
// required-fields text and the order of the save.
namespace transport {

// A header field edited through a fixed drop-down whose items read "<code> - <text>".
struct TCampoCodificadoCTe {
    QString Campo;
    QString Rotulo;
    QStringList Itens;  // for ID_TIPO_SERVICO: those of model 0
};

// Every coded field of the header, in the order of the screen (ID_LOTACAO has no editor).
const QVector<TCampoCodificadoCTe>& CamposCodificadosCTe();
const TCampoCodificadoCTe* CampoCodificadoCTe(const QString& Campo);
// The service types a model offers: 0 to 4 for a CT-e, 5 to 7 for a CT-e OS (model 1).
QStringList ItensTipoServicoCTe(int Modelo);
// The ICMS situations and the two unit drop-downs of the lists.
QStringList ItensSituacaoTributariaCTe();
QStringList ItensUnidadeMedidaCTe();
QStringList ItensResponsavelSeguroCTe();

// The code an item stores: its first character (the first two for ID_SITUACAO_TRIBUTARIA) as
// a whole number; an empty choice stores null.
QVariant CodigoDoItemCTe(const QString& Campo, const QString& Item);
// What the drop-down shows for a stored value: the matching item (a stored service type 1
// reads "1 - SubContratação"); an empty text for the marker 9 or an empty value (the
// drop-down is cleared); nothing for any other value (the text stays as it is).
std::optional<QString> TextoDoCodigoCTe(const QString& Campo, const QVariant& Valor,
                                        int Modelo = 0);
// A unit or responsibility code of 1 to 6 as its drop-down text; anything else unchanged.
QString TextoListaCodificadaCTe(const QStringList& Itens, const QVariant& Valor);

// A coded header value read by the rules: its whole number, 9 when it does not convert.
int CodigoCTe(const QVariant& Valor, int SemValor = 9);

// What the screen shows, enables and requires for the header's current values.
struct TEstadoTelaCTe {
    bool DataInicioHabilitada = false, DataFimHabilitada = false;
    QString RotuloDataInicio;  // "*Inicio" for a period, "*Data" otherwise
    bool HoraInicioHabilitada = false, HoraFimHabilitada = false;
    QString RotuloHoraInicio;  // "*Inicio" for an interval, "*Hora" otherwise
    bool TomadorOutrosHabilitado = false;
    bool RemetenteHabilitado = false;
    bool DocumentosVisiveis = false;  // the paper-note and NF-e pages under the sender
    bool RecebedorDetalhesHabilitado = false;
    bool ExpedidorHabilitado = false, RecebedorHabilitado = false;
    bool DestinatarioHabilitado = false;
    bool EntregaOutroHabilitado = false;  // "*Local de entrega diferente ..."
    bool EntregaOutroDetalhesVisivel = false;
    bool ChaveComplementarHabilitada = false;  // purposes 1 to 3
    bool PaginaComplementar = false, PaginaAnulacao = false, PaginaSubstituicao = false;
    bool PaginaSubcontratacao = false;
    bool ServicoOSVisivel = false;  // description and quantity of a CT-e OS
    // ICMS by situation.
    bool BaseAliquotaValorICMS = false, ReducaoBC = false, CreditoOutorgado = false;
    // The header fields these values make required (ID_CFOP always).
    QStringList Obrigatorios;
};
using TLerValorCTe = std::function<QVariant(const QString& Campo)>;
TEstadoTelaCTe EstadoTelaCTe(const TLerValorCTe& Valor);

// ICMS fields enabled for a situation (an empty or unconvertible code counts as 0).
struct TICMSHabilitadoCTe {
    bool BaseAliquotaValor = false, Reducao = false, Credito = false;
};
TICMSHabilitadoCTe ICMSHabilitadoCTe(const QVariant& Situacao);
// The amounts zeroed when a new situation is chosen.
QStringList CamposICMSZeradosCTe();

// Fields that a choice clears.
// The references the purpose item does not use (0 normal ... 3 substitution).
QStringList CamposLimposPorFinalidadeCTe(int Item);
// The subcontracting fields, for any service type other than 1.
QStringList CamposLimposPorTipoServicoCTe(int Tipo);
// The party of a type field chosen "without" (code 1), or the taker "Outros" for types 0-3.
QStringList CamposLimposPorTipoParteCTe(const QString& CampoTipo, int Codigo);
// The two delivery dates or the two times of a new delivery type.
QStringList CamposLimposPorTipoEntregaCTe(const QString& CampoTipo);
// The two other substitution alternatives of a typed one.
QStringList CamposLimposPorSubstituicaoCTe(const QString& CampoDigitado);
// The reference keys checked when typed with ValidarChave.
bool ChaveReferenciaValidadaCTe(const QString& Campo);
// The city of a place pair for its state field ("" when the field is no place state).
QString CidadeDoEstadoCTe(const QString& CampoUF);

// The CFOP type a purpose item offers: "S" for 0, 1 and 3, "E" for 2, "" (every CFOP) with
// no item chosen.
QString TipoCFOPDaFinalidadeCTe(int Item);

// "A Chave de acesso digitada é inválida. ..." for fewer than 44 characters, else empty.
QString ValidarChave(const QString& AChave);

// The required-check text: the prefix followed by one label per line (asterisks removed,
// trimmed); empty without labels.
QString TextoCamposObrigatoriosCTe(const QString& Prefixo, const QStringList& Rotulos);
inline const QString kPreenchaObrigatoriosCTe =
    QString::fromUtf8("Preencha os campos obrigatórios.\r\n");
inline const QString kPreenchaObrigatoriosNotaCTe =
    QString::fromUtf8("Preencha os campos obrigatórios da nota fiscal.\r\n");

// What the save checks of a CT-e's values.
struct TDadosValidacaoCTe {
    int Modelo = 0;
    bool InformouTAF = false;
    QString TAF;
    QString DescricaoServico;
    platform::base::Currency Quantidade;
    platform::base::Currency TotalPrestacao;
    platform::base::Currency TotalReceber;
};
// The value checks of the save: a difference between the totals only warns (Avisar with title
// and text); the checks of a CT-e OS with a TAF raise a database error.
void ValidarValoresCTe(const TDadosValidacaoCTe& Dados,
                       const std::function<void(const QString&, const QString&)>& Avisar);

// The steps of the save in the order the list window relies on: the required check, the value
// checks, the tax-reform preview (only with a classification; it gives the own PIS and
// COFINS, else both are zero) and the editing store's save, with Gravando set around it.
struct TPassosGravacaoCTe {
    std::function<void()> ChecarObrigatorios;
    std::function<TDadosValidacaoCTe()> DadosValidacao;
    std::function<void(const QString& Titulo, const QString& Texto)> Avisar;
    std::function<bool()> TemClassificacao;
    std::function<std::pair<platform::base::Currency, platform::base::Currency>()> Previa;
    std::function<void(platform::base::Currency Pis, platform::base::Currency Cofins)> Gravar;
    std::function<void(bool)> Gravando;
};
void ExecutarGravacaoCTe(const TPassosGravacaoCTe& Passos);

// A monetary text in the regional format (comma decimals, no thousands separator, optional
// minus sign); nothing when it does not convert.
std::optional<platform::base::Currency> ValorRegionalCTe(const QString& Texto);
// The own PIS and COFINS of the tax-reform page, checked as the preview needs them.
std::pair<platform::base::Currency, platform::base::Currency> LerDebitosProprios(
    const QString& Pis, const QString& Cofins);
// A negative entry of a monetary field ("Não é permitido valores negativos."); text that is no
// number counts as 0.
bool ValorNegativoCTe(const QString& Texto);
inline const QString kValoresNegativosCTe = QString::fromUtf8("Não é permitido valores negativos.");

}  // namespace transport
