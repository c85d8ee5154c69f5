/*
 * Names the options of the security layer as scoped enumerations. Inserting or reordering a member
 * shifts the number of those after it: dgstSHA256 is 6 only because six digests precede it.
 */
#pragma once

// Choices and kinds of the security facade (ordinal = position).
namespace dfe {

enum class TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomSoap, libWinCrypt, libCustom };
enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt, cryCNGCrypt };
enum class TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum class TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum class TSSLTipoCertificado { tpcDesconhecido, tpcA1, tpcA3 };
enum class TSSLDgst {
    dgstMD2,
    dgstMD4,
    dgstMD5,
    dgstRMD160,
    dgstSHA,
    dgstSHA1,
    dgstSHA256,
    dgstSHA512
};
enum class TSSLHashOutput { outHexa, outBase64, outBinary };
enum class TSSLStoreLocation {
    slMemory,
    slLocalMachine,
    slCurrentUser,
    slActiveDirectory,
    slSmartCard
};
enum class TSSLC14NMode { cmC14N_1_0, cmC14N_EXCLUSIVE };
// LT_all comes first, so a value-initialised TSSLType means all protocols; LT_TLSv1_2 is 5.
enum class TSSLType {
    LT_all,
    LT_SSLv2,
    LT_SSLv3,
    LT_TLSv1,
    LT_TLSv1_1,
    LT_TLSv1_2,
    LT_TLSv1_3,
    LT_SSHv2
};

}  // namespace dfe
