// Reply decoding: a data reply is read by the group and sub-id of the request it
// answers and becomes one typed signal.
#include "binaryconfigurator.h"

#include <cstring>

namespace {

// Reads little-endian fields by their offset. A field that does not lie whole inside
// the payload reads as 0: a short reply gives zeros where its data is missing, never a
// number made of the bytes that happen to be there.
class PayloadReader
{
public:
    // Keeps a reference to the payload, not a copy, so the payload must outlive the reader; each
    // decoder below makes one on the stack and drops it before returning.
    explicit PayloadReader(const QByteArray &payload)
        : bytes(payload)
    {
    }
    quint8 u8(int offset) const
    {
        return holds(offset, 1) ? quint8(bytes.at(offset)) : 0;
    }
    // Sign-extends through qint8: a byte 0xFF reads as -1, and a missing byte as 0.
    int i8(int offset) const { return qint8(u8(offset)); }
    // Low byte first: bytes 0x34 0x12 at the offset read as 0x1234.
    quint16 u16(int offset) const
    {
        return holds(offset, 2) ? quint16(u8(offset) | (u8(offset + 1) << 8)) : 0;
    }
    quint32 u32(int offset) const
    {
        // Both halves are checked as one 4-byte field first, so a payload ending two or three
        // bytes after the offset gives 0, not a number built from just the low half.
        return holds(offset, 4) ? quint32(u16(offset)) | (quint32(u16(offset + 2)) << 16) : 0;
    }
    qint32 i32(int offset) const { return qint32(u32(offset)); }
    // Takes the four little-endian bytes as the bit pattern of a float, copied with memcpy rather
    // than cast through a pointer; a field past the end gives raw 0, which is 0.0f.
    float f32(int offset) const
    {
        const quint32 raw = u32(offset);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    double f64(int offset) const
    {
        // The eight bytes are checked whole, as two 32-bit halves with the low half first, then
        // copied as a double's bit pattern.
        const quint64 raw = holds(offset, 8) ? quint64(u32(offset)) | (quint64(u32(offset + 4)) << 32) : 0;
        double value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    // Copies the first size bytes of the payload into a record, zero-filling what
    // the payload does not hold.
    void copyTo(void *record, int size) const
    {
        // Clearing the whole record first means a short payload leaves the later fields zero; a
        // payload longer than the record is cut at size bytes.
        std::memset(record, 0, size_t(size));
        std::memcpy(record, bytes.constData(), size_t(qMin(size, bytes.size())));
    }
    int size() const { return bytes.size(); }

private:
    // Written as offset <= size of payload minus field size, so a negative offset fails, and an
    // empty payload fails every read. Example: a 3-byte payload holds a u16 at offset 1 (1 <= 1)
    // but not at offset 2 (2 <= 1 is false).
    bool holds(int offset, int size) const { return offset >= 0 && offset <= bytes.size() - size; }

    const QByteArray &bytes;
};

// The cast checks nothing: a byte outside the enumeration's named values passes on as it is.
template<typename Enum>
Enum byteAs(quint8 value)
{
    return static_cast<Enum>(value);
}

// Eight floats read at offsets 0, 4, ... 28, so the model needs a 32-byte reply.
const int IonoModelSize = 8;
const int SbasMaskCount = 6;
const int RawMessageCount = 22; // messages 0 to 21
const int FrequencyCount = 6;   // GPS, GLONASS, BeiDou, Galileo, NavIC, SBAS
const int SbasSatelliteCount = 6;
const int CodeCount = 14;

} // namespace

// Each group has its own decoder, which looks at the sub-id and emits at most one signal; a sub-id
// it does not know is dropped without a signal.
void BinaryConfigurator::decodeReply(MsgType group, unsigned char subId, const QByteArray &payload)
{
    switch (group) {
    case MsgReceiverParameters:
        decodeParameterReply(subId, payload);
        break;
    case MsgCalibration:
        decodeCalibrationReply(subId, payload);
        break;
    case MsgFirmware:
        decodeFirmwareReply(subId, payload);
        break;
    case MsgRawDataOutput:
        decodeRawDataReply(subId, payload);
        break;
    case MsgRfChipRegisters:
        decodeRfChipReply(subId, payload);
        break;
    case MsgSignalPlan:
        decodeSignalPlanReply(subId, payload);
        break;
    default:
        // Restarts and debug bytes carry no data back.
        break;
    }
}

// Every field here is read from the start of the payload, so a short or empty reply still emits
// its signal, with zeros in place of the missing data.
void BinaryConfigurator::decodeParameterReply(unsigned char subId, const QByteArray &payload)
{
    const PayloadReader in(payload);
    switch (subId) {
    case 0x02: emit uart1BaudRateChanged(in.i32(0)); break;
    case 0x03: emit uart2BaudRateChanged(in.i32(0)); break;
    case 0x04: emit uart3BaudRateChanged(in.i32(0)); break;
    case 0x05: emit uart4BaudRateChanged(in.i32(0)); break;
    case 0x06: emit nchnChanged(in.i8(0)); break;
    case 0x07: emit rchnChanged(in.i8(0)); break;
    case 0x08: emit interfaceModeChanged(byteAs<InterfaceMode>(in.u8(0))); break;
    case 0x09: emit dataSetChanged(flagsFromBits(in.u32(0), dataSetBits)); break;
    case 0x0A: emit gsvPeriodChanged(in.u8(0)); break;
    case 0x0B: emit amendmentsBaseStationChanged(in.u8(0)); break;
    case 0x0C: emit baseStationDataTypeChanged(byteAs<BaseStationDataType>(in.u8(0))); break;
    case 0x0D: emit transportDelayChanged(in.u16(0)); break;
    case 0x20: emit activeGnssChanged(flagsFromPositions(in.u8(0), gnssCount)); break;
    case 0x21: emit sbasMaskChanged(flagsFromPositions(in.u32(0), SbasMaskCount)); break;
    case 0x22: emit dinamicModeChanged(byteAs<DinamicMode>(in.u8(0))); break;
    case 0x23: emit solutionRateChanged(byteAs<SolitionRate>(in.u8(0))); break;
    case 0x25: emit solutionMaskChanged(in.u8(0), in.u8(1), in.u8(2)); break;
    case 0x26: emit rtkModeChanged(byteAs<RtkMode>(in.u8(0))); break;
    case 0x27: emit rtkQltChanged(byteAs<RtkQlt>(in.u8(0))); break;
    case 0x28: emit fixGnssMaskChanged(flagsFromPositions(in.u8(0), fixGnssCount)); break;
    case 0x29: emit arfChanged(in.i8(0)); break;
    case 0x2A: emit ageChanged(in.i8(0)); break;
    case 0x2B: emit refBaseLineLengthChanged(in.i32(0)); break;
    case 0x2C: emit solutionModeChanged(byteAs<SolutionMode>(in.u8(0))); break;
    case 0x2D: {
        QVector<float> coefficients;
        coefficients.reserve(IonoModelSize);
        for (int i = 0; i < IonoModelSize; ++i)
            coefficients.append(in.f32(4 * i));
        emit ionoModelChanged(coefficients);
        break;
    }
    case 0x2E: emit tropoCorrModeChanged(byteAs<TROPO_CORR_MODE>(in.u8(0))); break;
    case 0x2F:
        // Byte 0 is the mode, bytes 1 and 2 a little-endian word of flags, and byte 3 a whole
        // number handed on as a float: the payload 01 05 00 0A gives mode 1, flag word 5 and the
        // value 10.0.
        emit ionoCorrChanged(byteAs<IONO_CORR_MODE>(in.u8(0)), float(in.u8(3)), flagsFromBits(in.u16(1), ionoBits));
        break;
    case 0x30: emit sbasModeChanged(byteAs<SBAS_MODE>(in.u8(0))); break;
    // A 32-bit value in bytes 0 to 3, then the adjustment in byte 4.
    case 0x40: emit ppsCtrlChanged(in.i32(0), byteAs<AdjustmentPPS>(in.u8(4))); break;
    case 0x41: emit dateConstrntsChanged(in.u8(0), in.u8(1), in.u8(2)); break;
    case 0x43: emit stgmChanged(byteAs<STGM>(in.u8(0))); break;
    case 0x44: {
        // The tag ends at its first zero byte or with the payload.
        const int end = payload.indexOf('\0');
        // Example: the bytes "AB", a zero byte, then "x" give "AB"; a payload with no zero byte
        // becomes the tag whole, and an empty one an empty tag.
        emit userTagChanged(QString::fromUtf8(payload.left(end < 0 ? payload.size() : end)));
        break;
    }
    default:
        // The handshake and the probe are answered by status, never by data.
        break;
    }
}

void BinaryConfigurator::decodeCalibrationReply(unsigned char subId, const QByteArray &payload)
{
    const PayloadReader in(payload);
    switch (subId) {
    case 0x00:
        // Stored as longitude, latitude, altitude: the first two change places.
        emit llaChange(in.f64(8), in.f64(0), in.f64(16));
        break;
    case 0x03:
    case 0x04: {
        CalibrationData data;
        // Both sub-ids carry the same record; only the signal chosen differs.
        in.copyTo(&data, int(sizeof data));
        if (subId == 0x03)
            emit oldClbDataChange(data);
        else
            emit newClbDataChange(data);
        break;
    }
    default:
        break;
    }
}

void BinaryConfigurator::decodeFirmwareReply(unsigned char subId, const QByteArray &payload)
{
    const PayloadReader in(payload);
    switch (subId) {
    case 0x00: {
        // The reply's length tells old firmware (8 bytes) from newer (9 or more).
        FwrVersionsData versions;
        in.copyTo(&versions, int(sizeof versions));
        // The record is zero-filled past the payload, so an 8-byte reply leaves every later field
        // 0 and the listener needs the size to know which fields are real.
        emit fwrVersionsChanged(versions, payload.size());
        break;
    }
    case 0x02:
    case 0x05:
        // Page contents go on unread, whole, whatever their length.
        emit firmwarePageReceived(payload);
        break;
    case 0x06:
        // Any nonzero first byte means user firmware; zero, or an empty reply, means native.
        emit firmwareTypeReceived(in.u8(0) != 0 ? FrmUser : FrmNative);
        break;
    case 0x07: {
        FwrVersionsNewData versions;
        in.copyTo(&versions, int(sizeof versions));
        emit fwrVersionsNewChanged(versions);
        break;
    }
    default:
        break;
    }
}

void BinaryConfigurator::decodeRawDataReply(unsigned char subId, const QByteArray &payload)
{
    const PayloadReader in(payload);
    switch (subId) {
    case 0x00: emit rawDataModeChanged(byteAs<RawDataMode>(in.u8(0))); break;
    case 0x01:
        emit bestPosChanged(byteAs<BestPosSource>(in.u8(0)), in.f64(1), in.f64(9), in.f64(17));
        break;
    case 0x02: {
        // Message r is bit r mod 8 of byte r div 8.
        QVector<RawData> messages;
        for (int r = 0; r < RawMessageCount; ++r) {
            // Example: message 10 is bit 2 of byte 1. The 22 messages span three bytes, and a byte
            // the reply lacks reads 0, so its messages count as off.
            if ((in.u8(r / 8) >> (r % 8)) & 1)
                messages.append(RawData(r));
        }
        emit messagesChanged(messages);
        break;
    }
    case 0x03:
        // Byte 0 holds the mask flags; bytes 1 and 2 go on as numbers and byte 3 as a yes/no.
        emit maskChanged(flagsFromPositions(in.u8(0), rawMaskCount), in.u8(1), in.u8(2), in.u8(3) != 0);
        break;
    case 0x04: emit rawClockSrcChanged(in.u8(0) != 0); break;
    case 0x05: emit rawClockTlrChanged(in.i32(0)); break;
    case 0x06: emit rawGloL1tauChanged(in.i32(0)); break;
    case 0x07: emit rawGloL2tauChanged(in.i32(0)); break;
    case 0x08: emit rawShellModeChanged(byteAs<RawShellMode>(in.u8(0))); break;
    case 0x0A: emit smoothingModeChanged(byteAs<SmoothingMode>(in.u8(0))); break;
    default:
        break;
    }
}

void BinaryConfigurator::decodeRfChipReply(unsigned char subId, const QByteArray &payload)
{
    const PayloadReader in(payload);
    switch (subId) {
    case 0x00: emit rk2290N0RegChanged(in.u32(0)); break;
    case 0x01: emit rk2290N1RegChanged(in.u32(0)); break;
    default:
        break;
    }
}

void BinaryConfigurator::decodeSignalPlanReply(unsigned char subId, const QByteArray &payload)
{
    const PayloadReader in(payload);
    switch (subId) {
    case 0x00:
    case 0x01: {
        QVector<BinaryConfigurator::Frequency> frequencies;
        frequencies.reserve(FrequencyCount);
        for (int i = 0; i < FrequencyCount; ++i)
            frequencies.append(byteAs<Frequency>(in.u8(i)));
        if (subId == 0x00)
            emit primFrqChanged(frequencies);
        else
            emit secondFrqChanged(frequencies);
        break;
    }
    case 0x02: {
        QVector<uint8_t> satellites;
        satellites.reserve(SbasSatelliteCount);
        for (int i = 0; i < SbasSatelliteCount; ++i)
            satellites.append(in.u8(i));
        emit sbasSatellitesChanged(satellites);
        break;
    }
    case 0x03:
    case 0x04: {
        // One byte per code on the way back, widened to the 16 bits the setters send.
        QVector<uint16_t> codes;
        codes.reserve(CodeCount);
        for (int i = 0; i < CodeCount; ++i)
            codes.append(in.u8(i));
        if (subId == 0x03)
            emit lCodesChanged(codes);
        else
            emit sCodesChanged(codes);
        break;
    }
    default:
        break;
    }
}
