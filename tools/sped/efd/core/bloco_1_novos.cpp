/*
 * Finds the place for a new child record and appends it there. The path starts at registro1001_
 * and takes the last entry at each level through UltimoPai, so calls must follow the nesting: a
 * parent first, then its children. UltimoPai throws on an empty level before New runs, which
 * leaves the tree unchanged. The branch below 1900 is deep enough to share two helpers, Ultimo1920
 * and Ultimo1921.
 */
#include "tools/sped/efd/core/bloco_1.h"

// The creation of block 1's child records under their last parent.
namespace tools::sped::efd {

TRegistro1105* TBloco_1::Registro1105New() {
    // The final true selects the plain error for a missing direct parent; without it the error is
    // an EFxSPEDFiscalException.
    return UltimoPai(registro1001_->Registro1100, "1105", "1100", true).Registro1105.New();
}
TRegistro1110* TBloco_1::Registro1110New() {
    // No true here, because 1100 is the grandparent. With no 1100 the message names 1100; with a
    // 1100 but no 1105 the next line reports 1105.
    TRegistro1100& doc = UltimoPai(registro1001_->Registro1100, "1110", "1100");
    return UltimoPai(doc.Registro1105, "1110", "1105", true).Registro1110.New();
}
TRegistro1210* TBloco_1::Registro1210New() {
    return UltimoPai(registro1001_->Registro1200, "1210", "1200", true).Registro1210.New();
}
TRegistro1255* TBloco_1::Registro1255New() {
    return UltimoPai(registro1001_->Registro1250, "1255", "1250", true).Registro1255.New();
}
TRegistro1310* TBloco_1::Registro1310New() {
    return UltimoPai(registro1001_->Registro1300, "1310", "1300", true).Registro1310.New();
}
TRegistro1320* TBloco_1::Registro1320New() {
    TRegistro1300& item = UltimoPai(registro1001_->Registro1300, "1320", "1300");
    return UltimoPai(item.Registro1310, "1320", "1310", true).Registro1320.New();
}
TRegistro1360* TBloco_1::Registro1360New() {
    return UltimoPai(registro1001_->Registro1350, "1360", "1350", true).Registro1360.New();
}
TRegistro1370* TBloco_1::Registro1370New() {
    return UltimoPai(registro1001_->Registro1350, "1370", "1350", true).Registro1370.New();
}
TRegistro1391* TBloco_1::Registro1391New() {
    return UltimoPai(registro1001_->Registro1390, "1391", "1390", true).Registro1391.New();
}
TRegistro1510* TBloco_1::Registro1510New() {
    return UltimoPai(registro1001_->Registro1500, "1510", "1500", true).Registro1510.New();
}
TRegistro1710* TBloco_1::Registro1710New() {
    return UltimoPai(registro1001_->Registro1700, "1710", "1700", true).Registro1710.New();
}
TRegistro1910* TBloco_1::Registro1910New() {
    return UltimoPai(registro1001_->Registro1900, "1910", "1900", true).Registro1910.New();
}
TRegistro1920* TBloco_1::Registro1920New() {
    TRegistro1900& ap = UltimoPai(registro1001_->Registro1900, "1920", "1900");
    // Both levels go without the flag, so even a missing 1910, the direct parent, gives
    // EFxSPEDFiscalException.
    return UltimoPai(ap.Registro1910, "1920", "1910").Registro1920.New();
}
TRegistro1920& TBloco_1::Ultimo1920(const char* filho) const {
    TRegistro1900& ap = UltimoPai(registro1001_->Registro1900, filho, "1900");
    TRegistro1910& periodo = UltimoPai(ap.Registro1910, filho, "1910");
    return UltimoPai(periodo.Registro1920, filho, "1920");
}
TRegistro1921& TBloco_1::Ultimo1921(const char* filho) const {
    // Builds on Ultimo1920, so levels are checked from 1900 downwards and the first empty one is
    // reported.
    return UltimoPai(Ultimo1920(filho).Registro1921, filho, "1921");
}
TRegistro1921* TBloco_1::Registro1921New() {
    return Ultimo1920("1921").Registro1921.New();
}
TRegistro1922* TBloco_1::Registro1922New() {
    return Ultimo1921("1922").Registro1922.New();
}
TRegistro1923* TBloco_1::Registro1923New() {
    return Ultimo1921("1923").Registro1923.New();
}
TRegistro1925* TBloco_1::Registro1925New() {
    return Ultimo1920("1925").Registro1925.New();
}
TRegistro1926* TBloco_1::Registro1926New() {
    return Ultimo1920("1926").Registro1926.New();
}
TRegistro1975* TBloco_1::Registro1975New() {
    return UltimoPai(registro1001_->Registro1970, "1975", "1970", true).Registro1975.New();
}

}  // namespace tools::sped::efd
