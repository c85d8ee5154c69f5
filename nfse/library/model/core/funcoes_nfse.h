#pragma once

#include <QString>
#include <cstdint>

#include "nfse/library/model/core/conversao_nfse.h"
#include "platform/base/date_time.h"

// Free functions of the NFS-e library beside the enumeration conversions: the service-list
// description of the outside text table, the long file name of an NFS-e, a tag's content in
// XML text, the provider by name, the national layout's version, the NFS-e status texts, the
// file ending of a format and the country and currency code tables. None keeps state or raises.

namespace nfse::library {

using platform::base::TDateTime;

// The description of a service-list code in "TabServicos.txt" beside the program (UTF-8, or
// Windows-1252 when the file is not valid UTF-8): the first line holding the code (case
// counts) with that first occurrence removed and the rest trimmed; a line whose rest is empty
// is passed over. Empty when the file or the code is missing.
QString ObterDescricaoServico(const QString& codigo);

// State code (2 digits), emission "YYMM", the CNPJ as given, model (2 digits) and number (15
// digits): each number zero-filled on the left, a longer one cut to its leftmost digits.
QString GerarNomeNFSe(int codigoUF, TDateTime dataEmissao, const QString& cnpj, int modelo,
                      std::int64_t numero);

// The content of the first element named tag (with its own tags when manterTags is set; the
// name also matches a longer name that starts with it). When the element is not found and
// comPrefixo is set, a namespace prefix found before ":" + tag is tried, ignoring case and
// matching the whole name only. Empty when nothing is found.
QString SepararDados(const QString& xml, const QString& tag, bool manterTags, bool comPrefixo);

// "pro" + the name among the provider value names, ignoring case; proNenhum when none.
TnfseProvedor StrToProvedor(const QString& nome);
// The value name of a provider ("proPadraoNacional").
QString ProvedorToStr(TnfseProvedor provedor);
template <>
int MemberCount<TnfseProvedor>();

// "1.02" from technical note 009 version 1.02 on; otherwise the layout version given.
QString VersaoPorNTPadraoNacional(TVersaoNTPadraoNacional versaoNT, const QString& versao);

// Texts of the NFS-e status codes 100 to 103; any other code as its decimal text.
QString cStatDescricao(int cStat);

// The file ending of a format: ".json", ".txt", else ".xml".
QString ExtensaoFormatoArq(TFormatoArq formato);

// Country and currency tables: empty text or 0 when the code is not listed.
QString CodigoPaisToSiglaISO(int codigoPais);
int SiglaISOToCodigoPais(const QString& sigla);  // exact: case counts, nothing trimmed
int CodigoPaisToCodigoISO(int codigoPais);
int CodigoISOToCodigoPais(int codigoISO);
int CodigoMoedaToCodigoISO(int codigoMoeda);

}  // namespace nfse::library
